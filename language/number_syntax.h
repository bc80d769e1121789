#pragma once

#include <string_view>

namespace FORTH {

// Reads up to three single-precision numbers separated by single commas from
// the start of text, as a "%f,%f,%f" scan would (exponent letters e and E
// only; anything after the third number is ignored).  Returns how many were
// read; each is the nearest float to its decimal text, widened to double.
int scan_three_floats(std::string_view text, double out[3]);

}  // namespace FORTH
