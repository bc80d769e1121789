#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shapes/shape.h"

// How the sequence reader takes a line apart.  It is more tolerant than the
// writer: these rules decide what any hand-edited line means.

// The template name when the line's first word (up to the first space; a tab
// does not end it) is "TEMPLATE": the next word, leading white space skipped,
// up to the next space.  No value for every other line.
std::optional<std::string> template_name_of(std::string_view line);

// The fields of a keyframe line, separated by single spaces.  Each call takes
// the text up to the next space and drops it with that space; once no space
// is left, every further field is the last token again.  Two spaces in a row
// make an empty field.
class FIELD_READER {
  public:
    explicit FIELD_READER(std::string_view line) : rest_(line) {}
    std::string_view next();
    long long integer();  // read_integer of the next field
    double real();        // read_real of the next field

  private:
    std::string_view rest_;
};

// Reads colour (as the packed int the unsigned text stands for), width (its
// low 8 bits), alpha, then x and y of each of key's points, whose number the
// caller fixed beforehand.
void read_key_fields(FIELD_READER& fields, SHAPE_KEY& key);
