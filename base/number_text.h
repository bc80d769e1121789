#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the project's text files and programs write and read them.
// Always the C locale's notation (a point, never a comma), whatever the
// user's locale: nothing here goes through printf or strtod.

// Appends v in decimal, as "%d" (or "%u" for a value already made unsigned).
void append_integer(std::string& out, long long v);

// Appends v exactly as "%f" prints it: fixed point, six decimals, a minus
// sign for every negative value including -0.0 and those that round to zero,
// "inf", "-inf", "nan" or "-nan" for the special values.
void append_fixed6(std::string& out, double v);

// The shortest text that reads back as x ("0.1", "1e+300", "-inf"); every
// NaN is "nan", whatever its sign bit.
std::string number_text(double x);

// The integer written at the start of s: an optional sign, then decimal
// digits, nothing skipped before them.  Every reader of integers builds on
// this one and decides for itself about white space, signs, what may follow
// and what a value beyond range means.
struct INTEGER_TEXT {
    std::size_t length = 0;  // of the sign and digits; 0 when no digit follows the sign
    long long value = 0;     // the nearest end of long long's range when beyond it
    bool beyond_range = false;
};
INTEGER_TEXT scan_integer(std::string_view s);

// An integer field: leading white space skipped, an optional sign, then
// decimal digits up to the first other character.  No digits give 0; values
// beyond the range of long long saturate.
long long read_integer(std::string_view field);

// A whole field that is an integer of type int or long long: an optional sign,
// then decimal digits and nothing else.  False when it is not, or when its
// value does not fit.
template <class T>
bool parse_integer(std::string_view field, T& value);

// The value of type T nearest to v: how a number read too large for the
// field it goes into is kept.
template <class T>
constexpr T saturated(long long v) {
    return static_cast<T>(
        std::clamp<long long>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The longest decimal number at the start of a text, the way strtod reads
// one: optional sign, digits with an optional point (at least one digit), an
// exponent only when it is complete.  With letter_d, d and D introduce an
// exponent as e and E do.
struct DECIMAL {
    std::size_t length = 0;  // 0: no number here
    bool negative = false;
    bool zero = true;   // every digit of the mantissa is 0
    long lead = 0;      // power of ten of the first non-zero mantissa digit
    long exponent = 0;  // the exponent part, capped far beyond any double's range
};
DECIMAL scan_decimal(std::string_view s, bool letter_d = false);

// The nearest float or double to the number scan_decimal found at the start
// of s; beyond the type's range, an infinity or zero of the number's sign.
template <class T>
T decimal_value(std::string_view s, const DECIMAL& d);

// A whole field that is one decimal number as scan_decimal reads it (with
// letter_d as there), converted to the nearest double: a magnitude too large
// becomes infinity, one too small 0.  Nothing when the field holds anything
// else, white space included.
std::optional<double> parse_real(std::string_view field, bool letter_d = false);

// A real field: leading white space skipped, then the longest prefix that
// reads as a decimal number.  Nothing readable gives 0.
double read_real(std::string_view field);
