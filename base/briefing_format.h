#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The briefing files the game plays, as the renderer writes them and the
// previewer reads them.
//
// part<k>.dat holds packed coverage masks, one after another.  A packed mask
// is a 9-byte header (two zero words, width, height, all little-endian 16-bit,
// then the type byte 0xA1) followed by one record per row, top row first: a
// 16-bit length L and L bytes of tokens.  A token t with bit 7 set repeats the
// next byte (t & 127) times; otherwise the next t bytes are literal pixels.
// Trailing zero pixels are not stored.
//
// part<k>.off holds one text line per shape and frame: shape index, offset of
// its mask in part<k>.dat, colour, opacity byte (base/briefing_index.h writes
// and reads them).

constexpr int kMaskWidth = 768;
constexpr int kMaskHeight = 384;
constexpr int kMaskPixels = kMaskWidth * kMaskHeight;
constexpr std::uint8_t kMaskType = 0xA1;

// Where the header's fields lie, from the start of the mask.
constexpr std::size_t kFirstZeroAt = 0;   // 16-bit, always 0
constexpr std::size_t kSecondZeroAt = 2;  // 16-bit, always 0
constexpr std::size_t kWidthAt = 4;       // 16-bit
constexpr std::size_t kHeightAt = 6;      // 16-bit
constexpr std::size_t kTypeAt = 8;        // one byte, kMaskType
constexpr std::size_t kMaskHeaderSize = kTypeAt + 1;

constexpr std::uint8_t kRunBit = 0x80;          // token bit 7: a run, not a literal
constexpr std::uint8_t kTokenCountMask = 0x7F;  // pixels (run) or values (literal)
constexpr int kMaxToken = 127;                  // pixels per run or literal token

// The opacity byte of an index line is alpha x 204: the player shows 204 as
// fully opaque.
constexpr int kOpacityScale = 204;

// A briefing has at most four parts, each a pair of files.
constexpr int kPartCount = 4;
constexpr const char* kMaskExtension = ".dat";
constexpr const char* kIndexExtension = ".off";

// "part<k>" and the extension: part_file(2, ".off") is "part2.off".
inline std::string part_file(int part, const char* extension) {
    return "part" + std::to_string(part) + extension;
}

// All numbers in the .dat files are little-endian.
inline unsigned read_le16(const std::uint8_t* p) {
    return p[0] | (unsigned(p[1]) << 8);
}
inline void write_le16(std::uint8_t* p, std::size_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
