/*
 * Builds BMP files in memory and hands them to decode_bmp. Valid 24- and 32-bit images, in either
 * row order and with 40-, 108- or 124-byte headers, must decode to the known pixel pattern. Each
 * kind of unreadable file must give no image and exactly one report item that names the file and
 * the reason. read_bmp is checked separately for paths that cannot be opened or read.
 */
#include "preview/bmp_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "briefing_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the value little-endian, lowest byte first, as BMP headers store it.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// A bitmap whose pixel (x, y) (y from the top) is (10x, 20y, 7).
Bytes make_bmp(int width, int height, int bits, bool top_down, std::uint32_t compression = 0,
               std::uint32_t header = 40) {
    // Rows are padded to a multiple of 4 bytes. At width 3 and 24 bits, (72 + 31) / 32 x 4 = 12
    // bytes per row: 9 bytes of pixels and 3 of padding.
    const std::size_t stride = std::size_t((width * bits + 31) / 32 * 4);
    // With bit fields and a 40-byte header, three 4-byte masks follow the header. Larger headers
    // hold the masks inside themselves, so no extra bytes are added.
    const std::size_t masks = compression == 3 && header == 40 ? 12 : 0;
    const std::size_t data = 14 + header + masks;
    Bytes b(data + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 10, std::uint32_t(data));
    put32(b, 14, header);
    put32(b, 18, std::uint32_t(width));
    // A negative height marks the rows as stored top row first.
    put32(b, 22, std::uint32_t(top_down ? -height : height));
    // Plane count 1, at the BMP header's plane field.
    b[26] = 1;
    b[28] = std::uint8_t(bits);
    put32(b, 30, compression);
    // The red, green and blue masks go at byte 54, which lies right after a 40-byte header or
    // inside a larger one.
    if (compression == 3) {
        put32(b, 54, 0x00FF0000);
        put32(b, 58, 0x0000FF00);
        put32(b, 62, 0x000000FF);
    }
    // Files below 24 bits keep zero pixels, since only their header matters for the refusal they
    // trigger.
    for (int y = 0; y < height && bits >= 24; ++y) {
        // Bottom-up files store the picture's top row last.
        const int file_row = top_down ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            // Pixel bytes run blue, green, red. At 32 bits the fourth byte stays 0.
            std::uint8_t* p = &b[data + file_row * stride + x * (bits / 8)];
            p[0] = 7;
            p[1] = std::uint8_t(20 * y);
            p[2] = std::uint8_t(10 * x);
        }
    }
    return b;
}

// 24-bit rows of width 1, 2, 3 and 4 end in 3, 2, 1 and no bytes of padding.
TEST(BmpReader, ReadsUncompressed24And32BitRowsInEitherOrder) {
    // The cases cover 32-bit bit fields with masks after a 40-byte header and masks inside a
    // 124-byte one, plus a 24-bit file with a 108-byte header.
    const struct {
        int width, bits;
        bool top_down;
        std::uint32_t compression, header;
    } cases[] = {{3, 24, false, 0, 40}, {3, 24, true, 0, 40},   {1, 24, false, 0, 40},
                 {2, 24, true, 0, 40},  {4, 24, false, 0, 40},  {3, 32, false, 0, 40},
                 {3, 32, true, 3, 40},  {3, 32, false, 3, 124}, {3, 24, false, 0, 108}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " pixels wide, " + std::to_string(c.bits) +
                     (c.top_down ? " top-down" : " bottom-up") + " header " +
                     std::to_string(c.header));
        COLLECTING_REPORT report;
        const auto image = decode_bmp(
            make_bmp(c.width, 4, c.bits, c.top_down, c.compression, c.header), "m.bmp", report);
        // On failure, the first report message is printed to show why.
        ASSERT_TRUE(image) << (report.items.empty() ? "" : report.items[0].text);
        ASSERT_EQ(image->width, c.width);
        ASSERT_EQ(image->height, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < c.width; ++x) {
                EXPECT_EQ(image->at(x, y)[0], 7);  // blue, green, red as in the file
                EXPECT_EQ(image->at(x, y)[1], 20 * y);
                EXPECT_EQ(image->at(x, y)[2], 10 * x);
            }
    }
}

// Each expected text is a fragment searched for within the one message reported. The folder and
// missing-path cases go through read_bmp instead.
TEST(BmpReader, SaysWhyItCannotReadAFile) {
    const struct {
        const char* name;
        std::function<Bytes()> make;
        const char* text;
    } cases[] = {
        {"not a bitmap",
         [] { return Bytes{'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; },
         "not a BMP file"},
        {"8-bit", [] { return make_bmp(4, 4, 8, false); }, "8 bits per pixel"},
        {"RLE", [] { return make_bmp(4, 4, 24, false, 1); }, "compressed pixels"},
        {"24-bit bit fields", [] { return make_bmp(4, 4, 24, false, 3); }, "compressed pixels"},
        {"odd masks",
         [] {
             auto b = make_bmp(4, 4, 32, false, 3);
             // The red mask becomes 0x00FF0001, which is no longer a plain byte-wide mask.
             b[54] = 1;
             return b;
         },
         "unusual bit-field masks"},
        {"cut short",
         [] {
             auto b = make_bmp(4, 4, 24, false);
             // Dropping a single byte from the last row is already enough to be reported.
             b.resize(b.size() - 1);
             return b;
         },
         "pixel data cut short"},
        {"OS/2 header",
         [] {
             auto b = make_bmp(4, 4, 24, false);
             // A header size of 12 is the OS/2 core header.
             put32(b, 14, 12);
             return b;
         },
         "OS/2"},
        {"zero width", [] { return make_bmp(0, 4, 24, false); }, "unsupported BMP size 0 x 4"},
        {"huge",
         [] {
             auto b = make_bmp(1, 1, 24, false);
             // A width of 2^20 stands in a file that holds a single pixel.
             put32(b, 18, 1u << 20);
             return b;
         },
         "unsupported BMP size"},
        {"empty", [] { return Bytes{}; }, "not a BMP file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COLLECTING_REPORT report;
        EXPECT_FALSE(decode_bmp(c.make(), "map.bmp", report));
        ASSERT_EQ(report.items.size(), 1u);
        EXPECT_EQ(report.items[0].file, "map.bmp");
        EXPECT_NE(report.items[0].text.find(c.text), std::string::npos) << report.items[0].text;
    }
    // A folder opens but cannot be read: it is not taken for an empty file.
    const struct {
        const char* path;
        const char* text;
    } files[] = {{"/nonexistent/map.bmp", "cannot open"}, {"/", "cannot read the file"}};
    for (const auto& f : files) {
        COLLECTING_REPORT report;
        EXPECT_FALSE(read_bmp(f.path, report));
        ASSERT_EQ(report.items.size(), 1u) << f.path;
        EXPECT_NE(report.items[0].text.find(f.text), std::string::npos) << report.items[0].text;
    }
}

}  // namespace
