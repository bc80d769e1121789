#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "render/raster.h"

// Rasterises and packs prepared outlines on a few threads, handing the
// packed masks back in the order the outlines came in.  Outlines are
// independent once prepared, so only their order of arrival matters.
//
// The caller's thread rasterises too: while it waits for the oldest mask it
// packs outlines no helper has taken, so a slow outline (a line of text)
// holds up neither the caller nor the other masks behind it.
class MASK_WORKERS {
  public:
    // helpers: threads that rasterise beside the caller's; with none, each
    // outline is packed on the caller's thread as it is pushed.
    MASK_WORKERS(int helpers, int width, int height);
    ~MASK_WORKERS();
    MASK_WORKERS(const MASK_WORKERS&) = delete;
    MASK_WORKERS& operator=(const MASK_WORKERS&) = delete;

    // Outlines pushed and not yet popped, and how many may be.
    size_t waiting() const { return static_cast<size_t>(pushed_ - popped_); }
    size_t capacity() const { return slots_.size(); }

    // Queues an outline; waiting() must be below capacity().
    void push(OUTLINE outline);
    // Whether the oldest waiting outline is packed.
    bool oldest_done();
    // The oldest waiting outline's packed mask, once it is ready; valid
    // until pop().  Rethrows what packing it threw (memory running out),
    // on whichever thread, so that it reaches the caller rather than ending
    // the process.
    std::span<const uint8_t> oldest();
    void pop();

    // Masks packed so far on the helper threads rather than the caller's.
    uint64_t packed_by_helpers();

  private:
    struct SLOT {
        OUTLINE outline;
        std::vector<uint8_t> packed;  // just the mask's bytes
        std::exception_ptr failure;   // what packing it threw
        bool done = false;
    };

    SLOT& slot(uint64_t k) { return slots_[k % slots_.size()]; }
    void pack(SLOT& s, std::vector<uint8_t>& scratch) const;
    // pack, keeping what it throws for oldest() to rethrow in order.
    void pack_safely(SLOT& s, std::vector<uint8_t>& scratch) const;
    void work();

    const int width_, height_;
    std::vector<SLOT> slots_;       // a ring: outline k lives in slot k % size
    std::vector<uint8_t> scratch_;  // the caller's room for the largest mask
    uint64_t pushed_ = 0;           // outlines pushed so far
    uint64_t started_ = 0;          // outlines a thread has taken
    uint64_t popped_ = 0;           // outlines handed back and popped
    uint64_t helper_packed_ = 0;    // outlines a helper has packed
    int idle_helpers_ = 0;          // helpers asleep until an outline comes
    bool caller_waits_ = false;     // the caller sleeps until the oldest is done
    bool stopping_ = false;
    std::mutex lock_;
    std::condition_variable queued_, packed_;
    std::vector<std::thread> threads_;
};

// Threads that may run at once in this process: the processors it is
// allowed to use.
int usable_cores();
