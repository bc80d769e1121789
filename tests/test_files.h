#pragma once

// Whole files in and out, for the tests of every module.  Written apart from
// the program's own readers, so that a fault there cannot hide itself.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// The whole file's bytes; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The file made anew with exactly these bytes.
inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
