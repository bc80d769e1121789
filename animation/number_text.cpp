#include "animation/number_text.h"

#include <charconv>
#include <climits>
#include <limits>
#include <system_error>

namespace {

// The C locale's white space: what the line trimming and atoi/atof skip.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skip_space(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && is_space(s[i])) ++i;
    return s.substr(i);
}

// Decimal exponent of the leading non-zero digit of a mantissa: 0 for
// "1.5", 2 for "123", -3 for "0.001".  Only called when such a digit exists.
long long leading_magnitude(std::string_view mantissa) {
    size_t point = mantissa.find('.');
    size_t int_digits = point == std::string_view::npos ? mantissa.size() : point;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        if (i < int_digits) return static_cast<long long>(int_digits - i) - 1;
        return -static_cast<long long>(i - int_digits);
    }
    return 0;
}

}  // namespace

void append_integer(std::string& out, long long v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

void append_fixed6(std::string& out, double v) {
    // The largest double has 309 integer digits; with the sign, the point and
    // six decimals the text stays well inside this buffer.
    char buf[340];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    out.append(buf, res.ptr);
}

long long read_integer(std::string_view field) {
    std::string_view s = skip_space(field);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    bool saturated = false;
    for (; i < s.size() && is_digit(s[i]); ++i) {
        int d = s[i] - '0';
        // Accumulate towards the sign so that LLONG_MIN itself is reachable.
        if (negative) {
            if (value < (LLONG_MIN + d) / 10) saturated = true;
            if (!saturated) value = value * 10 - d;
        } else {
            if (value > (LLONG_MAX - d) / 10) saturated = true;
            if (!saturated) value = value * 10 + d;
        }
    }
    if (saturated) return negative ? LLONG_MIN : LLONG_MAX;
    return value;
}

double read_real(std::string_view field) {
    std::string_view s = skip_space(field);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    size_t mantissa_start = i;
    size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    size_t mantissa_end = i;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // An 'e' without digits after it is not part of the number.
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && is_digit(s[j])) {
            exponent = read_integer(s.substr(i + 1));
            while (j < s.size() && is_digit(s[j])) ++j;
            i = j;
        }
    }
    // from_chars takes no leading '+', so the sign is applied here.
    std::string_view number = s.substr(mantissa_start, i - mantissa_start);
    double value = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value,
                               std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        long long magnitude =
            leading_magnitude(s.substr(mantissa_start, mantissa_end - mantissa_start));
        // The mantissa's magnitude is bounded by its length, far from the
        // limits, so only a saturated exponent needs care.
        bool too_large = exponent >= LLONG_MAX / 2   ? true
                         : exponent <= LLONG_MIN / 2 ? false
                                                     : magnitude + exponent > 0;
        value = too_large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}
