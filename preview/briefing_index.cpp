/*
 * Parses .off index text line by line. Each trimmed line is split on blanks into fields, which
 * must be exactly four non-negative integers within limits set per field. Well-formed lines go to
 * PARSED_INDEX.lines with their line number counted from 1. Every other line becomes one
 * INDEX_PROBLEM, so one bad line never stops the rest.
 */
#include "preview/briefing_index.h"

#include <cstdint>
#include <limits>

#include "base/number_text.h"
#include "base/text.h"

namespace {

constexpr long long kMaxColour = 0xFFFFFF;
constexpr long long kMaxOpacity = 255;
constexpr long long kMaxInt = std::numeric_limits<int>::max();

// Runs of blanks separate fields, and leading or trailing blanks give no empty field: " 12  3 "
// gives two fields.
std::vector<std::string_view> split_fields(std::string_view s) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank_char(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !is_blank_char(s[i])) ++i;
        if (i > start) fields.push_back(s.substr(start, i - start));
    }
    return fields;
}

// Fills `out` from one trimmed line, or returns what is wrong with it.
std::string parse_line(std::string_view text, INDEX_LINE& out) {
    if (text.empty()) return "empty line, expected four integers";
    const auto fields = split_fields(text);
    if (fields.size() != 4)
        return "expected four integers (shape index, offset, colour, opacity), found " +
               std::to_string(fields.size()) + " fields";
    static const char* const names[4] = {"shape index", "offset", "colour", "opacity"};
    // Offset is bounded only by long long, while shape and opacity must fit their int fields after
    // the casts below.
    static const long long limits[4] = {kMaxInt, std::numeric_limits<long long>::max(), kMaxColour,
                                        kMaxOpacity};
    long long values[4];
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
