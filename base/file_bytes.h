#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Reading a file whole: the readers that take a whole file (start-up text
// files, briefing parts, bitmaps) open it as their callers require (only a
// regular file, or anything) and read it through here.

// Appends every byte left in file to out.  False on a read error, error then
// holding the system's errno (0 when it gave none); out keeps the bytes read
// before it.
bool read_to_end(std::FILE* file, std::string& out, int& error);
bool read_to_end(std::FILE* file, std::vector<std::uint8_t>& out, int& error);
