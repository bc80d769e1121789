/*
 * Tests read_to_end, which appends the rest of an open stdio file to a string or a byte vector and
 * returns whether the read succeeded. It sets the error argument only on failure and leaves
 * existing content in place. The files are made in a folder named by process id and removed in
 * TearDown.
 */
#include "base/file_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/file_handle.h"

namespace {

namespace fs = std::filesystem;

class FileBytes : public ::testing::Test {
  protected:
    fs::path folder =
        fs::temp_directory_path() / ("tamlor_file_bytes_" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    FILE_HANDLE open(const fs::path& path) { return FILE_HANDLE(std::fopen(path.c_str(), "rb")); }
};

TEST_F(FileBytes, ReadsEveryByteAfterWhatTheBufferHeld) {
    // Longer than one read, zero bytes and all.
    std::string bytes;
    // 7 and 256 have no common factor, so every 256 consecutive values of i * 7 cover each byte
    // value once, zero included.
    for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<char>(i * 7));
    std::ofstream(folder / "data", std::ios::binary) << bytes;
    // Starting from empty and from "held" checks that the bytes are appended after what the buffer
    // already held.
    for (const std::string& held : {std::string(), std::string("held")}) {
        std::string text = held;
        std::vector<std::uint8_t> data(held.begin(), held.end());
        int error = -1;
        ASSERT_TRUE(read_to_end(open(folder / "data").get(), text, error));
        ASSERT_TRUE(read_to_end(open(folder / "data").get(), data, error));
        EXPECT_EQ(error, -1);  // untouched when the read went well
        EXPECT_EQ(text, held + bytes);
        EXPECT_EQ(std::string(data.begin(), data.end()), held + bytes);
    }
    std::ofstream(folder / "empty", std::ios::binary);
    std::string text;
    // An empty file is a successful read that appends nothing.
    int error = 0;
    EXPECT_TRUE(read_to_end(open(folder / "empty").get(), text, error));
    EXPECT_TRUE(text.empty());
}

TEST_F(FileBytes, AReadErrorIsToldWithItsReason) {
    // A folder opens for reading but cannot be read.
    FILE_HANDLE file = open(folder);
    ASSERT_TRUE(file);
    std::string text = "held";
    int error = 0;
    EXPECT_FALSE(read_to_end(file.get(), text, error));
    EXPECT_EQ(error, EISDIR);
    // On failure the buffer keeps what it held before the read.
    EXPECT_EQ(text, "held");
}

}  // namespace
