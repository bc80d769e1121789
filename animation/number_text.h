#pragma once

#include <string>
#include <string_view>

// Numbers as the sequence file writes and reads them.  Always the C
// locale's notation (a point, never a comma), whatever the user's locale:
// nothing here goes through printf or strtod.

// Appends v in decimal, as "%d" (or "%u" for a value already made unsigned).
void append_integer(std::string& out, long long v);

// Appends v exactly as "%f" prints it: fixed point, six decimals, a minus
// sign for every negative value including -0.0 and those that round to zero,
// "inf", "-inf", "nan" or "-nan" for the special values.
void append_fixed6(std::string& out, double v);

// An integer field: leading white space skipped, an optional sign, then
// decimal digits up to the first other character.  No digits give 0; values
// beyond the range of long long saturate.
long long read_integer(std::string_view field);

// A real field: leading white space skipped, then the longest prefix that
// reads as a decimal number (optional sign, digits with an optional decimal
// point, optional exponent).  Nothing readable gives 0; a value too large for
// a double gives an infinity and one too small gives zero.
double read_real(std::string_view field);
