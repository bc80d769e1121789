/*
 * Checks and expands packed coverage masks with one template body: the checking instance does no
 * stores, and the expanding one fills the pixels, row extents and span list. The header fields are
 * checked first. Then each of the 384 rows is found from its 16-bit length, and its tokens are
 * walked. A bad token ends the walk of its row only, and the next row is still found from the
 * length. Reading stops early only on a bad header or on a length that runs past the data.
 */
#include "preview/mask_decoder.h"

#include <cstring>

namespace {

// Two upper-case hex digits of the low byte after "0x", e.g. 10 gives "0x0A".
std::string hex_byte(unsigned v) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[(v >> 4) & 15] + digits[v & 15];
}

// One body for checking and for expanding, so the two can never disagree
// about what a valid mask is; the checking instance compiles without the
// stores.  Positions are within `data`; `origin` is where `data` begins in
// its file, added to every offset the result gives.
template <bool kExpand>
MASK_READ read_mask_impl(std::span<const std::uint8_t> data, std::size_t offset, std::size_t origin,
                         DECODED_MASK* out) {
    MASK_READ result;
    // Only the first problem is kept, and later calls are ignored, so the message and file offset
    // are those of the earliest fault.
    auto fail = [&](std::size_t at, std::string text) {
        if (!result.problem) result.problem = MASK_PROBLEM{origin + at, std::move(text)};
    };
    const std::size_t size = data.size();
    const std::uint8_t* base = data.data();

    // Testing offset > size first keeps size - offset from wrapping; an offset past the end
    // reports 0 bytes present.
    if (offset > size || size - offset < kMaskHeaderSize) {
        fail(offset, "mask header cut short: " + std::to_string(offset < size ? size - offset : 0) +
                         " of its " + std::to_string(kMaskHeaderSize) + " bytes are in the file");
        return result;
    }
    const std::uint8_t* header = base + offset;
    auto expected = [](std::string field, unsigned found, std::string wanted) {
        return field + " is " + std::to_string(found) + ", expected " + wanted;
    };
    // The else-if chain reports only the first wrong field, in header order.
    if (unsigned w = read_le16(header + kFirstZeroAt); w != 0)
        fail(offset + kFirstZeroAt, expected("first header word", w, "0"));
    else if (unsigned w2 = read_le16(header + kSecondZeroAt); w2 != 0)
        fail(offset + kSecondZeroAt, expected("second header word", w2, "0"));
    else if (unsigned width = read_le16(header + kWidthAt); width != kMaskWidth)
        fail(offset + kWidthAt, expected("mask width", width, std::to_string(kMaskWidth)));
    else if (unsigned height = read_le16(header + kHeightAt); height != kMaskHeight)
        fail(offset + kHeightAt, expected("mask height", height, std::to_string(kMaskHeight)));
    else if (header[kTypeAt] != kMaskType)
        fail(offset + kTypeAt, "mask type byte is " + hex_byte(header[kTypeAt]) + ", expected " +
                                   hex_byte(kMaskType));
    if (result.problem) return result;  // without a sound header the rows cannot be trusted

    if constexpr (kExpand) {
        // first_row starts at the height and end_row at 0, so the first row with content lowers
        // one and the last raises the other.
        out->first_row = kMaskHeight;
        out->end_row = 0;
        out->spans.clear();
    }
    std::size_t pos = offset + kMaskHeaderSize;
    for (int y = 0; y < kMaskHeight; ++y) {
        auto row_name = [y] { return "row " + std::to_string(y); };
        // pos never exceeds size: it starts within the data and moves only by 2 + length after
        // both are checked to fit, so these subtractions cannot wrap.
        if (size - pos < 2) {
            fail(pos, row_name() + ": row length cut short by the end of the file");
            return result;
        }
        const std::size_t length = read_le16(base + pos);
        if (size - pos - 2 < length) {
            fail(pos, row_name() + ": row length " + std::to_string(length) +
                          " runs past the end of the file (" + std::to_string(size - pos - 2) +
                          " bytes left)");
            return result;
        }
        const std::uint8_t* token = base + pos + 2;
        const std::uint8_t* row_end = token + length;
        std::uint8_t* dst = nullptr;
        if constexpr (kExpand) {
            dst = out->pixels.data() + std::size_t(y) * kMaskWidth;
            out->span_start[y] = std::uint32_t(out->spans.size());
        }
        // begin stays -1 until a non-zero pixel is seen, and end is one past the last one.
        int col = 0;
        int begin = -1;
        int end = 0;
        while (token < row_end) {
            const unsigned t = *token;
            // The low 7 bits give the pixel count (1 to 127 once 0 is rejected), and bit 7 picks a
            // run or a literal.
            const int count = t & kTokenCountMask;
            const std::size_t at = std::size_t(token - base);
            if (count == 0) {
                fail(at, row_name() + ": empty token " + hex_byte(t));
                break;
            }
            if (col + count > kMaskWidth) {
                fail(at, row_name() + ": token of " + std::to_string(count) + " pixels at column " +
                             std::to_string(col) + " runs past column " +
                             std::to_string(kMaskWidth));
                break;
            }
            // A run is two bytes, the token and a value: 0x85 0x40 sets 5 pixels to 64.
            if (t & kRunBit) {
                if (row_end - token < 2) {
                    fail(at, row_name() + ": run token " + hex_byte(t) +
                                 " has no value byte inside the row");
                    break;
                }
                const std::uint8_t value = token[1];
                if constexpr (kExpand) {
                    std::memset(dst + col, value, count);
                    // Zero-valued runs become spans too, and the blender skips them whole.
                    if (count >= kMinSpan)
                        out->spans.push_back(
                            MASK_SPAN{std::uint16_t(col), std::uint16_t(count), value});
                }
                // A zero run leaves the extent alone, but a literal widens it even when all of its
                // values are zero.
                if (value != 0) {
                    if (begin < 0) begin = col;
                    end = col + count;
                }
                token += 2;
            } else {
                // A literal's values follow the token: 0x03 then three bytes fills 3 pixels and
                // moves the token on by 4.
                if (row_end - token - 1 < count) {
                    fail(at, row_name() + ": literal of " + std::to_string(count) +
                                 " values runs past the row's " + std::to_string(length) +
                                 " bytes");
                    break;
                }
                if constexpr (kExpand) std::memcpy(dst + col, token + 1, count);
                if (begin < 0) begin = col;
                end = col + count;
                token += 1 + count;
            }
            col += count;
        }
        if constexpr (kExpand) {
            // Columns after the last token, or after a failed token, read as zero: tokens covering
            // 700 columns leave 700 to 767 empty.
            std::memset(dst + col, 0, kMaskWidth - col);
            ROW_EXTENT& extent = out->rows[y];
            if (begin < 0) {
                extent = ROW_EXTENT{};
            } else {
                extent = ROW_EXTENT{std::uint16_t(begin), std::uint16_t(end)};
                // first_row is only ever lowered, and end_row follows the latest row with content.
                if (out->first_row > y) out->first_row = y;
                out->end_row = y + 1;
            }
        }
        pos += 2 + length;
    }
    if constexpr (kExpand) {
        // With no content the range becomes [0, 0) rather than [384, 0).
        if (out->end_row == 0) out->first_row = 0;
        // The closing entry lets span_start[y + 1] bound the last row's spans as well.
        out->span_start[kMaskHeight] = std::uint32_t(out->spans.size());
    }
    // Set even after a token problem, since every row length was still followed.
    result.end = origin + pos;
    return result;
}

}  // namespace

// Applies the decoder's header tests without building messages; `header` must point at 9 readable
// bytes.
bool is_mask_header(const std::uint8_t* header) {
    return read_le16(header + kFirstZeroAt) == 0 && read_le16(header + kSecondZeroAt) == 0 &&
           read_le16(header + kWidthAt) == kMaskWidth &&
           read_le16(header + kHeightAt) == kMaskHeight && header[kTypeAt] == kMaskType;
}

// A null `out` selects the instance that only checks.
MASK_READ read_mask(std::span<const std::uint8_t> data, std::size_t offset, DECODED_MASK* out) {
    return out ? read_mask_impl<true>(data, offset, 0, out)
               : read_mask_impl<false>(data, offset, 0, nullptr);
}

// The bytes begin at the mask, so reading starts at 0 and `origin` shifts each reported offset: a
// fault 12 bytes in at origin 5000 is reported at 5012.
MASK_READ read_mask(const MASK_BYTES& bytes, DECODED_MASK* out) {
    return out ? read_mask_impl<true>(bytes.data, 0, bytes.origin, out)
               : read_mask_impl<false>(bytes.data, 0, bytes.origin, nullptr);
}
