/*
 * Converts index lines between four integers and their text. write_index_line formats them into a
 * caller's buffer; read_index_line parses one line, and each field must be a whole integer from 0
 * up to its own limit. parse_index cuts a file at line feeds and numbers every line from 1, so the
 * good lines and the problems keep the file's numbering.
 */
#include "base/briefing_index.h"

#include <charconv>
#include <limits>

#include "base/number_text.h"
#include "base/text.h"

namespace {

constexpr int kFields = 4;
constexpr long long kMaxColour = 0xFFFFFF;
constexpr long long kMaxOpacity = 255;
constexpr long long kMaxInt = std::numeric_limits<int>::max();

std::vector<std::string_view> split_fields(std::string_view s) {
    std::vector<std::string_view> fields;
    for (std::string_view field = next_word(s); !field.empty(); field = next_word(s))
        fields.push_back(field);
    return fields;
}

}  // namespace

// Written by hand rather than with a formatting call: it runs for every
// shape of every frame of a render.
std::size_t write_index_line(char* out, int shape, int offset, int colour, int opacity) {
    char* p = out;
    char* end = out + kIndexLineRoom;
    const int fields[kFields] = {shape, offset, colour, opacity};
    for (int k = 0; k < kFields; ++k) {
        if (k) *p++ = ' ';
        // to_chars writes the decimal digits and its ptr moves p past them; for example, (3, 120,
        // 255, 204) becomes "3 120 255 204" plus CR LF, and 15 is returned.
        p = std::to_chars(p, end, fields[k]).ptr;
    }
    *p++ = '\r';
    *p++ = '\n';
    return static_cast<std::size_t>(p - out);
}

std::string read_index_line(std::string_view text, INDEX_LINE& out) {
    text = trim(text);
    if (text.empty()) return "empty line, expected four integers";
    const auto fields = split_fields(text);
    if (fields.size() != kFields)
        return "expected four integers (shape index, offset, colour, opacity), found " +
               std::to_string(fields.size()) + " fields";
    static const char* const names[kFields] = {"shape index", "offset", "colour", "opacity"};
    // The offset has no upper bound beyond long long's own, so it is checked only for being
    // negative.
    static const long long limits[kFields] = {kMaxInt, std::numeric_limits<long long>::max(),
                                              kMaxColour, kMaxOpacity};
    long long values[kFields];
    for (int i = 0; i < kFields; ++i) {
        if (!parse_integer(fields[i], values[i]))
            return std::string(names[i]) + " \"" + std::string(fields[i]) + "\" is not an integer";
        // A sign is accepted by parse_integer, so "-1" parses and is refused here; a colour of
        // 16777216 fails the same way, being one above 0xFFFFFF.
        if (values[i] < 0 || values[i] > limits[i])
            return std::string(names[i]) + " " + std::string(fields[i]) + " is outside 0.." +
                   std::to_string(limits[i]);
    }
    // The casts cannot lose anything, since every value has passed its limit above.
    out.shape = int(values[0]);
    out.offset = std::size_t(values[1]);
    out.colour = std::uint32_t(values[2]);
    out.opacity = int(values[3]);
    return {};
}

PARSED_INDEX parse_index(std::string_view text) {
    PARSED_INDEX parsed;
    int number = 0;
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Every line is counted, the malformed ones too.
        ++number;
        INDEX_LINE line;
        line.line = number;
        std::string problem = read_index_line(raw, line);
        if (problem.empty())
            parsed.lines.push_back(line);
        else
            parsed.problems.push_back(INDEX_PROBLEM{number, std::move(problem)});
    }
    return parsed;
}
