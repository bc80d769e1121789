#include "templates/text_file.h"

#include <cstdio>

#include "base/file_handle.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

bool read_text_file(const std::string& path, std::string& out) {
    out.clear();
    FILE_HANDLE file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    char buffer[8192];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) out.append(buffer, got);
    // A directory opens but fails on the first read; so does a faulty device.
    if (std::ferror(file.get())) return false;
    // Editors that save UTF-8 often put a byte-order mark first; left in, it
    // would hide the first TEMPLATE header or become part of the first key.
    if (out.starts_with(kByteOrderMark)) out.erase(0, sizeof kByteOrderMark - 1);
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
