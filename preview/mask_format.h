#pragma once

#include <cstddef>
#include <cstdint>

// The packed coverage masks of a briefing's part<k>.dat files: a 9-byte
// header (two zero words, width, height, type byte) and then one length-
// prefixed row of run/literal tokens per mask row, top row first.
constexpr int kMaskWidth = 768;
constexpr int kMaskHeight = 384;
constexpr int kMaskPixels = kMaskWidth * kMaskHeight;
constexpr std::size_t kMaskHeaderSize = 9;
constexpr std::uint8_t kMaskType = 0xA1;
constexpr std::uint8_t kRunBit = 0x80;          // token bit 7: a run, not a literal
constexpr std::uint8_t kTokenCountMask = 0x7F;  // pixels (run) or values (literal)

// All numbers in the files are little-endian.
inline unsigned read_le16(const std::uint8_t* p) {
    return p[0] | (unsigned(p[1]) << 8);
}
