#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reading the start-up text files: whole file in, then lines out.  The files
// are small, and reading them whole lets a read error (a directory, an I/O
// fault) be told apart from an empty file before anything is interpreted.

// Reads the file's bytes into out, less a leading UTF-8 byte-order mark;
// false when it cannot be opened or read.
bool read_text_file(const std::string& path, std::string& out);

// The lines of text, each without its line feed.  A final line without a line
// feed is a line; the end of the text after a line feed adds none.
std::vector<std::string_view> text_lines(std::string_view text);
