#include "templates/text_file.h"

#include "base/file_bytes.h"
#include "base/regular_file.h"
#include "base/text.h"

namespace {

// Why the file cannot be read whole, or empty when it was.
std::string read_text_file(const std::string& path, std::string& out) {
    std::string why;
    FILE_HANDLE file = open_regular_file(path, why);
    if (!file) return why;
    int error = 0;
    if (!read_to_end(file.get(), out, error)) return system_reason(error);
    out.erase(0, out.size() - without_byte_order_mark(out).size());
    return {};
}

}  // namespace

bool load_text_file(const std::string& path, std::string_view headline, std::string& out,
                    REPORT& report) {
    out.clear();
    const std::string why = read_text_file(path, out);
    if (why.empty()) return true;
    out.clear();
    report.report(path, 0, std::string(headline) + ": " + why);
    return false;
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
