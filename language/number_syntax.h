#pragma once

#include <optional>
#include <string_view>

namespace FORTH {

// A whole token that is a decimal number: optional sign, digits with an
// optional point (at least one digit), optional exponent of e, E, d or D with
// optional sign and at least one digit.  Converted to the nearest double; a
// magnitude too large becomes infinity, one too small becomes 0.
std::optional<double> parse_number(std::string_view token);

// Reads up to three single-precision numbers separated by single commas from
// the start of text, as a "%f,%f,%f" scan would (exponent letters e and E
// only; anything after the third number is ignored).  Returns how many were
// read; each is the nearest float to its decimal text, widened to double.
int scan_three_floats(std::string_view text, double out[3]);

}  // namespace FORTH
