/*
 * Checks how STRLNG reads a string file into its key-to-text table and how it reports files it
 * cannot read. Each test writes raw bytes to strlng.ini in the fixture's folder, constructs STRLNG
 * on that path with a COLLECTING_REPORT, and inspects the table, lookup and the report items. The
 * line cases fix the parsing rules: the first blank-separated word is the key and the rest,
 * trimmed of outer blanks, is the text. A line of one word stores that word as text under the
 * empty key, and the first line for a key wins.
 */
#include "templates/strlng.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// A string file in a fresh temporary directory, removed afterwards.
class StringFile : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    // The folder name carries the process id and the test name, so tests run in separate
    // processes, or different tests, do not share a folder.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("strlng_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    // Removes the folder together with every file and pipe a test left in it.
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Binary mode writes CR, byte-order marks and 8-bit bytes unchanged; every call rewrites the
    // same strlng.ini.
    std::string write(const std::string& bytes) {
        std::string path = (dir / "strlng.ini").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

struct LineCase {
    const char* label;
    const char* file;
    const char* key;
    const char* text;
};

TEST_F(StringFile, LineRules) {
    // Worked case: in a file of a blank line then WORD, the blank line stores empty text under the
    // empty key. WORD, a lone word that would also go there, loses because the first key wins.
    const LineCase cases[] = {
        {"space", "FILETYPE_ID Animation sequence\n", "FILETYPE_ID", "Animation sequence"},
        {"tabs", "FILETYPE_ID\t\tAnimation sequence\n", "FILETYPE_ID", "Animation sequence"},
        {"blanks around", "   FILETYPE_ID   Sequence files   \r\n", "FILETYPE_ID",
         "Sequence files"},
        {"inner tabs kept", "K a\tb  c\n", "K", "a\tb  c"},
        {"first key wins", "FILETYPE_ID First\nFILETYPE_ID Second\n", "FILETYPE_ID", "First"},
        {"no final line end", "A one\nFILETYPE_ID Last line", "FILETYPE_ID", "Last line"},
        {"lone word under the empty key", "FILETYPE_ID\n", "", "FILETYPE_ID"},
        {"first blank line takes the empty key", "\nWORD\n", "", ""},
        {"8-bit text kept as it is", "K \xc4\xe9\xff\n", "K", "\xc4\xe9\xff"},
        {"byte-order mark skipped",
         "\xef\xbb\xbf"
         "FILETYPE_ID Sequence\n",
         "FILETYPE_ID", "Sequence"},
    };
    for (const LineCase& c : cases) {
        COLLECTING_REPORT report;
        // A fresh report per case, so an item raised by one case is not blamed on the next.
        STRLNG strings(write(c.file), report);
        EXPECT_TRUE(report.items.empty()) << c.label;
        // count checks the key before operator[] could insert it.
        ASSERT_EQ(strings.table.count(c.key), 1u) << c.label;
        EXPECT_EQ(strings.table[c.key], c.text) << c.label;
    }
}

TEST_F(StringFile, KeysAreCaseSensitiveAndMissingKeysAddEmptyText) {
    COLLECTING_REPORT report;
    // The lowercase key is a separate key, and the lone FILETYPE_ID line stores its word under the
    // empty key, so the table ends with 2 entries.
    STRLNG strings(write("filetype_id Sequence\nFILETYPE_ID\n"), report);
    EXPECT_EQ(strings.table.size(), 2u);  // "filetype_id" and the empty key
    // Looking up a missing key returns empty text and adds the key, as the count below shows.
    EXPECT_EQ(strings.lookup("FILETYPE_ID"), "");
    EXPECT_EQ(strings.table.count("FILETYPE_ID"), 1u);
    EXPECT_EQ(strings.lookup("filetype_id"), "Sequence");
}

TEST_F(StringFile, EndOfFileAddsNothing) {
    COLLECTING_REPORT report;
    // The final line end does not start a third, empty entry.
    STRLNG strings(write("A 1\nB 2\n"), report);
    EXPECT_EQ(strings.table.size(), 2u);
}

TEST_F(StringFile, UnreadableFileIsReportedWithItsReasonAndLeavesTheTableEmpty) {
    // A FIFO in the test folder lets the test check that a named pipe is refused; with no writer,
    // a read from it would block.
    ASSERT_EQ(::mkfifo((dir / "pipe.ini").c_str(), 0600), 0);
    struct CASE {
        std::string path;
        const char* reason;
    };
    const CASE cases[] = {
        {(dir / "missing.ini").string(), "No such file or directory"},
        {dir.string(), "is a folder, not a regular file"},
        // Nobody writes to the pipe: reading it would wait for good.
        {(dir / "pipe.ini").string(), "is a named pipe, not a regular file"},
    };
    for (const CASE& c : cases) {
        COLLECTING_REPORT report;
        const auto start = std::chrono::steady_clock::now();
        STRLNG strings(c.path, report);
        // Each refusal must come back quickly, showing the file is judged before any blocking
        // read.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.path;
        EXPECT_TRUE(strings.table.empty()) << c.path;
        ASSERT_EQ(report.items.size(), 1u) << c.path;
        // One item per file: the fixed prefix, then either the system's error text or a note on
        // the file's type, with the path in file.
        EXPECT_EQ(report.items[0].text, std::string("Error loading string file: ") + c.reason);
        EXPECT_EQ(report.items[0].file, c.path);
        EXPECT_EQ(strings.lookup("FILETYPE_ID"), "");
    }
}

TEST(StringFileSample, DescribesSequenceFiles) {
    COLLECTING_REPORT report;
    // Reads the sample in the source tree, which must load without report items and give
    // FILETYPE_ID some text.
    STRLNG strings(std::string(TAMLOR_SOURCE_DIR) + "/examples/strlng.ini", report);
    EXPECT_TRUE(report.items.empty());
    EXPECT_FALSE(strings.lookup("FILETYPE_ID").empty());
}

}  // namespace
