#include "animation/sequence_line.h"

#include <cstdint>

#include "animation/number_text.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kTemplateWord = "TEMPLATE";

}  // namespace

std::string_view trim_line(std::string_view line) {
    size_t begin = line.find_first_not_of(kWhiteSpace);
    if (begin == std::string_view::npos) return {};
    size_t end = line.find_last_not_of(kWhiteSpace);
    return line.substr(begin, end - begin + 1);
}

std::optional<std::string> template_name_of(std::string_view line) {
    if (line.substr(0, line.find(' ')) != kTemplateWord) return std::nullopt;
    std::string_view rest = line.substr(kTemplateWord.size());
    size_t start = rest.find_first_not_of(kWhiteSpace);
    if (start == std::string_view::npos) return std::string();
    rest.remove_prefix(start);
    return std::string(rest.substr(0, rest.find(' ')));
}

std::string_view FIELD_READER::next() {
    size_t space = rest_.find(' ');
    if (space == std::string_view::npos) return rest_;
    std::string_view field = rest_.substr(0, space);
    rest_.remove_prefix(space + 1);
    return field;
}

long long FIELD_READER::integer() {
    return read_integer(next());
}

double FIELD_READER::real() {
    return read_real(next());
}

void read_key_fields(FIELD_READER& fields, SHAPE_KEY& key) {
    // The file writes the colour as an unsigned number: its low 32 bits are
    // the packed int, so every written colour reads back as it was.
    key.colour = static_cast<int>(static_cast<uint32_t>(fields.integer()));
    key.width = static_cast<uint8_t>(fields.integer());
    key.alpha = fields.real();
    for (PNT& p : key.points) {
        p.x = fields.real();
        p.y = fields.real();
    }
}
