#include "templates/text_file.h"

#include <cerrno>
#include <cstdio>

#include "base/regular_file.h"
#include "base/text.h"

bool read_text_file(const std::string& path, std::string& out, MESSAGE& why) {
    out.clear();
    FILE_HANDLE file = open_regular_file(path, why);
    if (!file) return false;
    char buffer[8192];
    size_t got;
    errno = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) out.append(buffer, got);
    if (std::ferror(file.get())) {
        why = errno_message(errno);
        out.clear();
        return false;
    }
    out.erase(0, out.size() - without_byte_order_mark(out).size());
    return true;
}

std::vector<std::string_view> text_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
