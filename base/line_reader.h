#pragma once

#include <cstdio>
#include <string>

// Reads a text file line by line, as the project's readers take lines: a
// line ends at a line feed, a carriage return and line feed, or a carriage
// return alone (as old Mac editors save), so a file reads the same whatever
// system wrote it.
class LINE_READER {
  public:
    explicit LINE_READER(std::FILE* file) : file_(file) {}

    // The next line without its line end; false at the end of the file or
    // when reading fails (failed() tells which).
    bool next(std::string& line);
    // Lines returned so far: the number of the last one.
    int number() const { return number_; }
    // Whether the last line returned had a line end; false when the file
    // ends in the middle of it.
    bool ended() const { return ended_; }
    // Whether reading stopped on an error, and the system's errno for it.
    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

  private:
    std::FILE* file_;
    int number_ = 0;
    bool ended_ = true;
    int error_ = 0;
};
