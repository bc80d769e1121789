#include "templates/strlng.h"

#include "base/text.h"
#include "templates/text_file.h"

namespace {

// Key before the first space or tab; the text after it, left-trimmed.  A line
// with neither is stored whole under the empty key.
void add_entry(std::map<std::string, std::string>& table, std::string_view line) {
    line = trim(line);
    size_t split = line.find_first_of(" \t");
    if (split == std::string_view::npos) {
        table.try_emplace(std::string(), line);
        return;
    }
    table.try_emplace(std::string(line.substr(0, split)), trim_left(line.substr(split)));
}

}  // namespace

STRLNG::STRLNG(const std::string& path, REPORT& report) {
    std::string text;
    if (!load_text_file(path, MESSAGE_KIND::cannot_load_string_file, text, report)) return;
    for (std::string_view line : text_lines(text)) add_entry(table, line);
}

std::string STRLNG::lookup(const std::string& key) {
    return table.try_emplace(key).first->second;
}
