/*
 * Checks that open_regular_file and regular_file_problem accept a regular file, following a
 * symbolic link to one. Everything else is refused with a MESSAGE saying what the path is: a named
 * pipe, a folder, a character device, or a missing or empty path. Each test works inside its own
 * temporary folder, made in SetUp and removed in TearDown.
 */
#include "base/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class RegularFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tamlor_regular_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

TEST_F(RegularFileTest, OpensRegularFilesAndRefusesEveryOtherKindWithoutBlocking) {
    {
        // The inner scope closes the handle, so the text is written out before the file is opened
        // again.
        FILE_HANDLE out(std::fopen(path("plain").c_str(), "wb"));
        std::fputs("TEMPLATE A\n", out.get());
    }
    std::filesystem::create_symlink(path("plain"), path("link"));
    // A FIFO opened for reading can wait for a writer. The test expects a prompt refusal instead.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);

    struct CASE {
        const char* name;
        const char* why;  // empty: opens
    };
    // An empty name turns into an empty path, which is reported like a missing file.
    const CASE cases[] = {
        {"plain", ""},
        {"link", ""},  // a link to a regular file is followed
        {"pipe", "is a named pipe, not a regular file"},
        {"", "No such file or directory"},
        {"missing", "No such file or directory"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.name[0] ? path(c.name) : std::string();
        EXPECT_EQ(regular_file_problem(file).text(), c.why);
        // why starts as "stale" to show that each call overwrites it, and on success it becomes
        // empty.
        MESSAGE why = MESSAGE(MESSAGE_KIND::plain, {"stale"});
        FILE_HANDLE opened = open_regular_file(file, why);
        EXPECT_EQ(why.text(), c.why);
        // A handle comes back exactly when there is no problem to report.
        EXPECT_EQ(opened != nullptr, c.why[0] == '\0');
    }
    MESSAGE why;
    // The test's own folder is refused with the is_folder kind.
    EXPECT_FALSE(open_regular_file(folder_.string(), why));
    EXPECT_EQ(why.kind(), MESSAGE_KIND::is_folder);
    EXPECT_EQ(why.text(), "is a folder, not a regular file");
    EXPECT_EQ(regular_file_problem("/dev/null").text(),
              "is a character device, not a regular file");
}

TEST_F(RegularFileTest, AnOpenedFileReadsNormally) {
    {
        FILE_HANDLE out(std::fopen(path("plain").c_str(), "wb"));
        std::fputs("abc", out.get());
    }
    MESSAGE why;
    FILE_HANDLE in = open_regular_file(path("plain"), why);
    ASSERT_TRUE(in);
    // The zeroed buffer ends the three bytes read, so EXPECT_STREQ can compare them as a string.
    char buffer[8] = {};
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, in.get()), 3u);
    EXPECT_STREQ(buffer, "abc");
}

}  // namespace
