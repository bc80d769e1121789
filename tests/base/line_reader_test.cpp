/*
 * Checks that LINE_READER ends a line at LF, CR or CR LF. It also checks that ended() tells
 * whether the last line had a line end and that number() counts the lines handed out so far. A
 * read error must show up through failed() and error(). The file's last test checks that
 * without_byte_order_mark removes a byte order mark only when it is the first three bytes.
 */
#include "base/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "base/text.h"

namespace {

struct LINES {
    std::vector<std::string> lines;
    bool last_ended = true;
};

// Writes the bytes to a temporary file and reads them back line by line. After each line it checks
// that number() equals the count so far, and it keeps ended() for the last line.
LINES read_lines(const std::string& bytes) {
    FILE_HANDLE file(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    // Without the rewind the reader would start at the end of what was just written and find no
    // lines.
    std::rewind(file.get());
    LINE_READER reader(file.get());
    LINES out;
    for (std::string line; reader.next(line);) {
        out.lines.push_back(line);
        EXPECT_EQ(reader.number(), static_cast<int>(out.lines.size()));
        out.last_ended = reader.ended();
    }
    EXPECT_FALSE(reader.failed());
    return out;
}

TEST(LineReader, EndsLinesAtLineFeedCarriageReturnOrBoth) {
    struct CASE {
        const char* label;
        std::string bytes;
        std::vector<std::string> lines;
        bool last_ended;
    };
    // A CR followed by LF makes one line end, but LF followed by CR makes two. A CR as the final
    // byte still counts as a line end. A zero byte is ordinary line content.
    const CASE cases[] = {
        {"line feeds", "a\nb c\n\nd\n", {"a", "b c", "", "d"}, true},
        {"CR LF", "a\r\nb c\r\n\r\nd\r\n", {"a", "b c", "", "d"}, true},
        {"CR alone", "a\rb c\r\rd\r", {"a", "b c", "", "d"}, true},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}, false},
        {"LF CR is two line ends", "a\n\rb\n", {"a", "", "b"}, true},
        {"no line end at the end", "a\nlast", {"a", "last"}, false},
        {"CR at the very end", "a\r", {"a"}, true},
        {"empty", "", {}, true},
        {"a zero byte stays in its line", std::string("a\0b\n", 4), {std::string("a\0b", 3)}, true},
    };
    for (const CASE& c : cases) {
        const LINES got = read_lines(c.bytes);
        EXPECT_EQ(got.lines, c.lines) << c.label;
        EXPECT_EQ(got.last_ended, c.last_ended) << c.label;
    }
}

// Opening "/" succeeds, but the first read fails with EISDIR.
TEST(LineReader, ReportsAReadError) {
    // A folder opens for reading but fails on the first read.
    FILE_HANDLE folder(std::fopen("/", "rb"));
    ASSERT_TRUE(folder);
    LINE_READER reader(folder.get());
    std::string line = "stale";
    // On failure next() empties the caller's line and returns false, and it keeps returning false
    // afterwards.
    EXPECT_FALSE(reader.next(line));
    EXPECT_TRUE(line.empty());
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.error(), EISDIR);
    EXPECT_FALSE(reader.next(line));
}

TEST(Text, ByteOrderMarkIsDroppedOnlyAtTheStart) {
    EXPECT_EQ(without_byte_order_mark("\xEF\xBB\xBFTEMPLATE A"), "TEMPLATE A");
    EXPECT_EQ(without_byte_order_mark("TEMPLATE A"), "TEMPLATE A");
    EXPECT_EQ(without_byte_order_mark("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
    // Two bytes of the mark alone are not a mark and stay.
    EXPECT_EQ(without_byte_order_mark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(without_byte_order_mark(""), "");
}

}  // namespace
