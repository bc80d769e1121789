/*
 * Gives each test a fresh temporary folder named after its suite, test and process id. The folder
 * is emptied before the test and removed after it, and write puts raw bytes into a named file
 * there and returns its path.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A scratch directory per test for writing template and string files.
class ScratchDir : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("tamlor_") + info->test_suite_name() + "_" + info->name() + "_" +
               std::to_string(::getpid()));
        // Clears anything left under the same name, as when a process id recurs.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};
