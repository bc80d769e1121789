#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "base/report.h"

// Reading the start-up text files: whole file in, then lines out.  The files
// are small, and reading them whole lets a read error (an I/O fault) be told
// apart from an empty file before anything is interpreted.

// Reads the file's bytes into out, less a leading UTF-8 byte-order mark.
// False when it is no regular file (a named pipe would block for good) or
// cannot be opened or read; report is then told the message of `headline`
// (a kind whose one argument is the reason) against the file, and out is
// empty.
bool load_text_file(const std::string& path, MESSAGE_KIND headline, std::string& out,
                    REPORT& report);

// The lines of text, each without its line feed.  A final line without a line
// feed is a line; the end of the text after a line feed adds none.
std::vector<std::string_view> text_lines(std::string_view text);
