/*
 * Reads one line per call and counts the lines returned. A CR is followed by a one-character
 * look-ahead that swallows an LF. An error sticks: every later call returns false at once, and the
 * text at end of file is returned only if it is not empty.
 */
#include "base/line_reader.h"

#include <cerrno>

bool LINE_READER::next(std::string& line) {
    line.clear();
    if (error_ != 0) return false;
    errno = 0;
    int c;
    while ((c = getc_unlocked(file_)) != EOF) {
        if (c == '\n' || c == '\r') {
            if (c == '\r') {
                const int after = getc_unlocked(file_);
                if (after != '\n' && after != EOF) ungetc(after, file_);
            }
            ended_ = true;
            ++number_;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(file_)) {
        error_ = errno != 0 ? errno : EIO;
        return false;  // a line cut short by the error is not used
    }
    if (line.empty()) return false;
    ended_ = false;
    ++number_;
    return true;
}
