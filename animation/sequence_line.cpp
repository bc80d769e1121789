#include "animation/sequence_line.h"

#include <cstdint>

#include "base/number_text.h"
#include "base/text.h"

namespace {

constexpr std::string_view kTemplateWord = "TEMPLATE";

}  // namespace

std::optional<std::string> template_name_of(std::string_view line) {
    if (line.substr(0, line.find(' ')) != kTemplateWord) return std::nullopt;
    const std::string_view rest = trim_left(line.substr(kTemplateWord.size()));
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
