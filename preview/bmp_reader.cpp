/*
 * Decodes an uncompressed 24- or 32-bit Windows BMP into a colour image, reporting each refusal
 * under the file's name. read_bmp opens and reads the whole file, then hands the bytes to
 * decode_bmp. decode_bmp checks the signature, the header size, the pixel format, the dimensions
 * and the length of the pixel data before copying any pixels. Each failed check makes one report
 * and returns no image, so the caller gets either a whole image or nothing.
 */
#include "preview/bmp_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/file_bytes.h"
#include "base/file_handle.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old OS/2 header, not supported
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionNone = 0;    // BI_RGB
constexpr std::uint32_t kCompressionFields = 3;  // BI_BITFIELDS
constexpr std::int64_t kMaxSide = 1 << 15;       // far beyond any map; guards the allocation

// These read little-endian fields, lowest byte first: bytes 01 02 read as 0x0201.
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
unsigned le16(const std::uint8_t* p) {
    return p[0] | (unsigned(p[1]) << 8);
}

}  // namespace

std::optional<IMAGE> decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name,
                                REPORT& report) {
    auto fail = [&](const std::string& text) {
        report.report(name, 0, text);
        return std::nullopt;
    };
    const std::uint8_t* b = bytes.data();
    // The extra 4 bytes past the 14-byte file header let the info header's size field at offset 14
    // be read.
    if (bytes.size() < kFileHeaderSize + 4 || b[0] != 'B' || b[1] != 'M')
        return fail("not a BMP file (no \"BM\" signature)");
    const std::uint32_t data_offset = le32(b + 10);
    const std::uint32_t header_size = le32(b + 14);
    if (header_size == kCoreHeaderSize)
        return fail("unsupported BMP: OS/2 bitmap header (save it as a Windows BMP)");
    // The whole info header must fit in the file, because fields up to its offset 20 are read
    // next.
    if (header_size < kInfoHeaderSize || bytes.size() < kFileHeaderSize + header_size)
        return fail("unsupported or damaged BMP header (" + std::to_string(header_size) +
                    " bytes)");
    const std::uint8_t* info = b + kFileHeaderSize;
    // The signed 32-bit fields are widened to 64 bits, so the stride and size products below
    // cannot overflow.
    const std::int64_t width = std::int32_t(le32(info + 4));
    const std::int64_t height_field = std::int32_t(le32(info + 8));
    const unsigned bits = le16(info + 14);
    const std::uint32_t compression = le32(info + 16);
    if (bits != 24 && bits != 32)
        return fail("unsupported BMP: " + std::to_string(bits) +
                    " bits per pixel (24 or 32 expected)");
    // 32-bit pixels may use bit-field masks only when they name red, green and blue in the plain
    // byte order, so each pixel can be copied as it stands.
    if (compression == kCompressionFields && bits == 32) {
        // The masks follow a 40-byte header and sit inside the longer ones.
        const std::size_t at = kFileHeaderSize + kInfoHeaderSize;
        if (bytes.size() < at + 12) return fail("damaged BMP: bit-field masks cut short");
        if (le32(b + at) != 0x00FF0000 || le32(b + at + 4) != 0x0000FF00 ||
            le32(b + at + 8) != 0x000000FF)
            return fail("unsupported BMP: 32-bit pixels with unusual bit-field masks");
    } else if (compression != kCompressionNone) {
        return fail("unsupported BMP: compressed pixels (compression " +
                    std::to_string(compression) + "); save it uncompressed");
    }
    // A negative height means the file stores the top row first; a positive one means the bottom
    // row comes first.
    const bool top_down = height_field < 0;
    const std::int64_t height = top_down ? -height_field : height_field;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return fail("unsupported BMP size " + std::to_string(width) + " x " +
                    std::to_string(height_field));
    // Rows are padded to a multiple of 4 bytes: a width of 5 at 24 bits is 15 bytes, stored as 16.
    const std::size_t stride = std::size_t((width * bits + 31) / 32 * 4);
    const std::size_t needed = std::size_t(height) * stride;
    // The offset is checked first and the remaining length is found by subtraction, so no sum can
    // wrap.
    if (data_offset > bytes.size() || bytes.size() - data_offset < needed)
        return fail("damaged BMP: pixel data cut short (" + std::to_string(needed) +
                    " bytes expected from offset " + std::to_string(data_offset) + ")");

    IMAGE image = colour_image(int(width), int(height));
    const std::size_t step = bits / 8;
    for (int y = 0; y < image.height; ++y) {
        // In a bottom-up file, image row 0 is the file's last row.
        const int file_row = top_down ? y : image.height - 1 - y;
        const std::uint8_t* src = b + data_offset + std::size_t(file_row) * stride;
        std::uint8_t* dst = image.row(y);
        if (step == 3) {
            std::memcpy(dst, src, std::size_t(image.width) * 3);  // blue, green, red already
            continue;
        }
        // Each 32-bit pixel keeps its first three bytes and drops the fourth.
        for (int x = 0; x < image.width; ++x, src += step, dst += 3) std::memcpy(dst, src, 3);
    }
    return image;
}

std::optional<IMAGE> read_bmp(const std::filesystem::path& path, REPORT& report) {
    FILE_HANDLE file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        report.report(path.string(), 0, std::string("cannot open: ") + std::strerror(errno));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    int error = 0;
    if (!read_to_end(file.get(), bytes, error)) {
        report.report(path.string(), 0, "cannot read the file");
        return std::nullopt;
    }
    // The path's text names the file in every report decode_bmp makes.
    return decode_bmp(bytes, path.string(), report);
}
