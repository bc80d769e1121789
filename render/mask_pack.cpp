#include "render/mask_pack.h"

#include <bit>
#include <cstring>

// The row scans work a 64-bit word at a time: masks are mostly long stretches
// of 0 or 255, and comparing eight pixels per step keeps packing close to the
// speed of copying the bytes.

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

// Eight pixels, the first pixel in the lowest byte.
inline uint64_t load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// Flags the zero bytes of v.  The lowest flag is exact; flags above a zero
// byte may be spurious, so only the lowest one is ever used.
inline uint64_t zero_bytes(uint64_t v) {
    return (v - kOnes) & ~v & kHighs;
}

inline size_t first_byte(uint64_t flags) {
    return static_cast<size_t>(std::countr_zero(flags)) / 8;
}

// One past the last non-zero pixel; 0 for an all-zero row.
size_t content_end(const uint8_t* row, size_t width) {
    size_t n = width;
    while (n >= 8) {
        uint64_t w = load8(row + n - 8);
        if (w) return n - static_cast<size_t>(std::countl_zero(w)) / 8;
        n -= 8;
    }
    while (n > 0 && row[n - 1] == 0) --n;
    return n;
}

// One past the last pixel of the stretch of value v that starts at i.
size_t run_end(const uint8_t* row, size_t i, size_t end, uint8_t v) {
    uint64_t pattern = kOnes * v;
    size_t j = i + 1;
    while (j + 8 <= end) {
        uint64_t diff = load8(row + j) ^ pattern;
        if (diff) return j + first_byte(diff);
        j += 8;
    }
    while (j < end && row[j] == v) ++j;
    return j;
}

// One past the last pixel of the literal stretch that starts at i: pixels
// that are non-zero and differ from their right neighbour.
size_t literal_end(const uint8_t* row, size_t i, size_t end) {
    size_t k = i;
    while (k + 9 <= end) {
        uint64_t here = load8(row + k);
        uint64_t next = load8(row + k + 1);
        uint64_t stop = zero_bytes(here) | zero_bytes(here ^ next);
        if (stop) return k + first_byte(stop);
        k += 8;
    }
    while (k < end && row[k] != 0 && (k + 1 == end || row[k + 1] != row[k])) ++k;
    return k;
}

uint8_t* put_run(uint8_t* out, size_t n, uint8_t v) {
    while (n > kMaxToken) {
        *out++ = 0x80 | kMaxToken;
        *out++ = v;
        n -= kMaxToken;
    }
    *out++ = static_cast<uint8_t>(0x80 | n);
    *out++ = v;
    return out;
}

uint8_t* put_literal(uint8_t* out, const uint8_t* src, size_t n) {
    while (n > kMaxToken) {
        *out++ = kMaxToken;
        std::memcpy(out, src, kMaxToken);
        out += kMaxToken;
        src += kMaxToken;
        n -= kMaxToken;
    }
    *out++ = static_cast<uint8_t>(n);
    std::memcpy(out, src, n);
    return out + n;
}

inline void put16(uint8_t* p, size_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

size_t pack_row(const uint8_t* row, int width, uint8_t* out) {
    const size_t end = content_end(row, static_cast<size_t>(width));
    uint8_t* o = out + 2;
    size_t i = 0;
    while (i < end) {
        uint8_t v = row[i];
        if (v == 0 || (i + 1 < end && row[i + 1] == v)) {
            size_t j = run_end(row, i, end, v);
            o = put_run(o, j - i, v);
            i = j;
        } else {
            size_t k = literal_end(row, i, end);
            o = put_literal(o, row + i, k - i);
            i = k;
        }
    }
    size_t length = static_cast<size_t>(o - out) - 2;
    put16(out, length);
    return length + 2;
}

size_t pack_mask(const IMAGE& mask, uint8_t* out) {
    if (mask.channels != 1 || mask.width > kMaxPackedWidth || mask.height > 0xFFFF) return 0;
    std::memset(out, 0, 4);
    put16(out + 4, static_cast<size_t>(mask.width));
    put16(out + 6, static_cast<size_t>(mask.height));
    out[8] = kMaskType;
    uint8_t* o = out + kMaskHeaderSize;
    for (int y = 0; y < mask.height; ++y) o += pack_row(mask.row(y), mask.width, o);
    return static_cast<size_t>(o - out);
}
