#include "templates/text_file.h"

#include <cstdio>
#include <memory>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool read_text_file(const std::string& path, std::string& out) {
    out.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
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

bool is_blank_char(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trim_left(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && is_blank_char(s[i])) ++i;
    return s.substr(i);
}

std::string_view trim(std::string_view s) {
    s = trim_left(s);
    size_t n = s.size();
    while (n > 0 && is_blank_char(s[n - 1])) --n;
    return s.substr(0, n);
}
