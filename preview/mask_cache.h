#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "preview/mask_decoder.h"
#include "preview/mask_file.h"

// Decoded masks of one part by their .dat offset.  A shape that does not
// change keeps pointing at the same offset frame after frame, so each mask is
// decoded once while it is in use.  Masks that the latest frame did not use
// are dropped at the end of it (a few buffers are kept for reuse).  At most
// kMaxKept masks are kept: a frame with more shapes decodes the rest afresh
// every time, so memory stays near 20 MB however many shapes a frame has.
class MASK_CACHE {
  public:
    static constexpr std::size_t kMaxKept = 64;  // decoded masks, some 300 KB each
    static constexpr std::size_t kMaxSpare = 8;  // buffers kept for the next decodes

    // The mask at `offset` of `file`, read and decoded on first use; null
    // when it cannot be read or decoded, with the reason in `problem`.  Valid
    // until the next call.
    const DECODED_MASK* get(MASK_FILE& file, std::size_t offset, MASK_PROBLEM& problem);
    // Drops the masks not asked for since the previous end_frame().
    void end_frame();
    // Drops every mask (the next part's offsets mean other masks).
    void clear();

    int decodes() const { return decodes_; }  // masks decoded so far
    std::size_t size() const { return entries_.size(); }
    // Decoded-mask buffers held in all: kept, spare and the one beyond kMaxKept.
    std::size_t buffers() const { return entries_.size() + spare_.size() + (extra_ ? 1 : 0); }

  private:
    struct ENTRY {
        std::unique_ptr<DECODED_MASK> mask;
        std::uint64_t frame = 0;  // the frame that used it last
    };
    std::unordered_map<std::size_t, ENTRY> entries_;
    std::vector<std::unique_ptr<DECODED_MASK>> spare_;
    std::unique_ptr<DECODED_MASK> extra_;  // a mask decoded while kMaxKept are kept
    void give_back(std::unique_ptr<DECODED_MASK> mask);
    std::uint64_t frame_ = 0;
    int decodes_ = 0;
};
