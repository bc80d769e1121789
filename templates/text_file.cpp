/*
 * Reads a start-up text file whole, less a leading byte-order mark, and on any failure clears the
 * output and reports the headline with the reason; text_lines splits text into views without line
 * feeds.
 */
#include "templates/text_file.h"

#include "base/file_bytes.h"
#include "base/regular_file.h"
#include "base/text.h"

namespace {

// Reads the whole file into out; false with the reason in why.
bool read_text_file(const std::string& path, std::string& out, MESSAGE& why) {
    FILE_HANDLE file = open_regular_file(path, why);
    if (!file) return false;
    int error = 0;
    if (!read_to_end(file.get(), out, error)) {
        why = errno_message(error);
        return false;
    }
    // Erases in place just the prefix that without_byte_order_mark cut off.
    out.erase(0, out.size() - without_byte_order_mark(out).size());
    return true;
}

}  // namespace

bool load_text_file(const std::string& path, MESSAGE_KIND headline, std::string& out,
                    REPORT& report) {
    out.clear();
    MESSAGE why;
    if (read_text_file(path, out, why)) return true;
    // A failed read may have filled out partly; clearing it again keeps out empty on failure.
    out.clear();
    report.report(path, 0, MESSAGE(headline, {std::move(why)}));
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
