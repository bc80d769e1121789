#include "preview/briefing_index.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMaxColour = 0xFFFFFF;
constexpr std::int64_t kMaxOpacity = 255;
constexpr std::int64_t kMaxInt = std::numeric_limits<int>::max();

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> split_fields(std::string_view s) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        if (i > start) fields.push_back(s.substr(start, i - start));
    }
    return fields;
}

bool parse_integer(std::string_view field, std::int64_t& value) {
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty() || (field.front() == '-' && field.size() == 1)) return false;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size();
}

// Fills `out` from one trimmed line, or returns what is wrong with it.
std::string parse_line(std::string_view text, INDEX_LINE& out) {
    if (text.empty()) return "empty line, expected four integers";
    const auto fields = split_fields(text);
    if (fields.size() != 4)
        return "expected four integers (shape index, offset, colour, opacity), found " +
               std::to_string(fields.size()) + " fields";
    static const char* const names[4] = {"shape index", "offset", "colour", "opacity"};
    static const std::int64_t limits[4] = {kMaxInt, std::numeric_limits<std::int64_t>::max(),
                                           kMaxColour, kMaxOpacity};
    std::int64_t values[4];
    for (int i = 0; i < 4; ++i) {
        if (!parse_integer(fields[i], values[i]))
            return std::string(names[i]) + " \"" + std::string(fields[i]) + "\" is not an integer";
        if (values[i] < 0 || values[i] > limits[i])
            return std::string(names[i]) + " " + std::string(fields[i]) + " is outside 0.." +
                   std::to_string(limits[i]);
    }
    out.shape = int(values[0]);
    out.offset = std::size_t(values[1]);
    out.colour = std::uint32_t(values[2]);
    out.opacity = int(values[3]);
    return {};
}

}  // namespace

PARSED_INDEX parse_index(std::string_view text) {
    PARSED_INDEX parsed;
    int number = 0;
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++number;
        INDEX_LINE line;
        line.line = number;
        std::string problem = parse_line(trim(raw), line);
        if (problem.empty())
            parsed.lines.push_back(line);
        else
            parsed.problems.push_back(INDEX_PROBLEM{number, std::move(problem)});
    }
    return parsed;
}
