#include "render/mask_pack.h"

#include <algorithm>
#include <bit>
#include <cstring>

// The row scans compare many pixels per step: masks are mostly long
// stretches of 0 or 255.  Long stretches are skipped 128 bytes at a time with
// 16-byte vectors, the end of a stretch is found with 64-bit words, and only
// the last few pixels of a row are looked at one by one.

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

// Two 64-bit lanes: the compiler's portable vectors, 16 bytes per operation.
typedef uint64_t LANES __attribute__((vector_size(16)));

inline LANES load16(const uint8_t* p) {
    LANES v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A row of 768 pixels is six blocks: one branch per 128 bytes costs less
// than the loads it waits on.
constexpr size_t kBlock = 128;

// Whether the kBlock bytes at p all equal the byte repeated in pattern.
inline bool block_is(const uint8_t* p, LANES pattern) {
    LANES x = load16(p) ^ pattern;
    for (size_t k = 16; k < kBlock; k += 16) x |= load16(p + k) ^ pattern;
    return (x[0] | x[1]) == 0;
}

// One past the last non-zero pixel of row[0 .. n); 0 when all are zero.
size_t content_end(const uint8_t* row, size_t n) {
    const LANES zero = {0, 0};
    while (n >= kBlock && block_is(row + n - kBlock, zero)) n -= kBlock;
    while (n >= 32) {
        const uint8_t* p = row + n - 32;
        uint64_t a = load8(p), b = load8(p + 8), c = load8(p + 16), d = load8(p + 24);
        if (a | b | c | d) {
            if (d) return n - static_cast<size_t>(std::countl_zero(d)) / 8;
            if (c) return n - 8 - static_cast<size_t>(std::countl_zero(c)) / 8;
            if (b) return n - 16 - static_cast<size_t>(std::countl_zero(b)) / 8;
            return n - 24 - static_cast<size_t>(std::countl_zero(a)) / 8;
        }
        n -= 32;
    }
    while (n >= 8) {
        uint64_t w = load8(row + n - 8);
        if (w) return n - static_cast<size_t>(std::countl_zero(w)) / 8;
        n -= 8;
    }
    while (n > 0 && row[n - 1] == 0) --n;
    return n;
}

// The first pixel at or after j (and before end) that is not v; end if none.
size_t run_end(const uint8_t* row, size_t j, size_t end, uint8_t v) {
    const uint64_t pattern = kOnes * v;
    const LANES lanes = {pattern, pattern};
    while (j + kBlock <= end && block_is(row + j, lanes)) j += kBlock;
    while (j + 32 <= end) {
        const uint8_t* p = row + j;
        uint64_t a = load8(p) ^ pattern, b = load8(p + 8) ^ pattern;
        uint64_t c = load8(p + 16) ^ pattern, d = load8(p + 24) ^ pattern;
        if (a | b | c | d) {
            if (a) return j + first_byte(a);
            if (b) return j + 8 + first_byte(b);
            if (c) return j + 16 + first_byte(c);
            return j + 24 + first_byte(d);
        }
        j += 32;
    }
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
        *out++ = kRunBit | kMaxToken;
        *out++ = v;
        n -= kMaxToken;
    }
    *out++ = static_cast<uint8_t>(kRunBit | n);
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

}  // namespace

size_t pack_row(const uint8_t* row, int width, uint8_t* out, int lo, int hi) {
    lo = std::max(lo, 0);
    hi = std::min(hi, width);
    size_t end = 0;  // one past the last non-zero pixel
    if (lo < hi) {
        size_t n = content_end(row + lo, static_cast<size_t>(hi - lo));
        if (n > 0) end = static_cast<size_t>(lo) + n;
    }
    uint8_t* o = out + 2;
    size_t i = 0;
    if (end > 0 && lo > 0) {
        // The pixels before lo are known zeros: the leading zero run is
        // looked for from lo on.
        i = run_end(row, static_cast<size_t>(lo), end, 0);
        o = put_run(o, i, 0);
    }
    while (i < end) {
        uint8_t v = row[i];
        if (v == 0 || (i + 1 < end && row[i + 1] == v)) {
            size_t j = run_end(row, i + 1, end, v);
            o = put_run(o, j - i, v);
            i = j;
        } else {
            size_t k = literal_end(row, i, end);
            o = put_literal(o, row + i, k - i);
            i = k;
        }
    }
    size_t length = static_cast<size_t>(o - out) - 2;
    write_le16(out, length);
    return length + 2;
}

void ROW_PACKER::put_stretch() {
    if (count_ == 0) return;
    if (value_ == 0 || count_ > 1) {
        close_literal();
        o_ = put_run(o_, static_cast<size_t>(count_), value_);
        return;
    }
    if (literal_ == 0) literal_count_ = o_++;
    *o_++ = value_;
    if (++literal_ == kMaxToken) close_literal();
}

size_t ROW_PACKER::finish() {
    if (value_ != 0) put_stretch();  // trailing zeros are not stored
    close_literal();
    size_t length = static_cast<size_t>(o_ - out_) - 2;
    write_le16(out_, length);
    return length + 2;
}

size_t pack_header(int width, int height, uint8_t* out) {
    write_le16(out + kFirstZeroAt, 0);
    write_le16(out + kSecondZeroAt, 0);
    write_le16(out + kWidthAt, static_cast<size_t>(width));
    write_le16(out + kHeightAt, static_cast<size_t>(height));
    out[kTypeAt] = kMaskType;
    return kMaskHeaderSize;
}

size_t pack_mask(const IMAGE& mask, uint8_t* out, const PIXEL_BOX& content) {
    if (mask.channels != 1 || mask.width > kMaxPackedWidth || mask.height > kMaxPackedHeight)
        return 0;
    uint8_t* o = out + pack_header(mask.width, mask.height, out);
    const bool any = !content.empty();
    for (int y = 0; y < mask.height; ++y) {
        if (!any || y < content.y0 || y >= content.y1) {
            *o++ = 0;  // a row of zeros: length 0
            *o++ = 0;
            continue;
        }
        o += pack_row(mask.row(y), mask.width, o, content.x0, content.x1);
    }
    return static_cast<size_t>(o - out);
}
