#include "base/file_bytes.h"

#include <cerrno>

namespace {

// Large enough that a briefing part takes few reads, small enough for the stack.
constexpr std::size_t kReadChunk = 1 << 16;

template <class BYTES>
bool read_chunks(std::FILE* file, BYTES& out, int& error) {
    char buffer[kReadChunk];
    std::size_t got;
    errno = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    if (!std::ferror(file)) return true;
    error = errno;
    return false;
}

}  // namespace

bool read_to_end(std::FILE* file, std::string& out, int& error) {
    return read_chunks(file, out, error);
}

bool read_to_end(std::FILE* file, std::vector<std::uint8_t>& out, int& error) {
    return read_chunks(file, out, error);
}
