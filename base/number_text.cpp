#include "base/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/text.h"

namespace {

// Exponents are read up to this magnitude; any larger one already lies far
// beyond the range of a double, whatever the digits before it.
constexpr long kExponentCap = 100000;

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

std::string number_text(double x) {
    if (std::isnan(x)) return "nan";  // to_chars would keep the sign of a NaN
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, end);
}

INTEGER_TEXT scan_integer(std::string_view s) {
    INTEGER_TEXT n;
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const size_t digits_start = i;
    for (; i < s.size() && is_digit_char(s[i]); ++i) {
        const int d = s[i] - '0';
        // Accumulate towards the sign so that LLONG_MIN itself is reachable.
        if (negative) {
            if (n.value < (LLONG_MIN + d) / 10) n.beyond_range = true;
            if (!n.beyond_range) n.value = n.value * 10 - d;
        } else {
            if (n.value > (LLONG_MAX - d) / 10) n.beyond_range = true;
            if (!n.beyond_range) n.value = n.value * 10 + d;
        }
    }
    if (i == digits_start) return {};
    n.length = i;
    if (n.beyond_range) n.value = negative ? LLONG_MIN : LLONG_MAX;
    return n;
}

long long read_integer(std::string_view field) {
    return scan_integer(trim_left(field)).value;
}

template <class T>
bool parse_integer(std::string_view field, T& value) {
    const INTEGER_TEXT n = scan_integer(field);
    if (n.length == 0 || n.length != field.size() || n.beyond_range ||
        n.value != saturated<T>(n.value))
        return false;
    value = static_cast<T>(n.value);
    return true;
}
template bool parse_integer<int>(std::string_view, int&);
template bool parse_integer<long long>(std::string_view, long long&);

DECIMAL scan_decimal(std::string_view s, bool letter_d) {
    DECIMAL d;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
    long int_digits = 0;
    long seen = 0;  // mantissa digits so far, counting leading zeros
    long first_nonzero = -1;
    while (i < s.size() && is_digit_char(s[i])) {
        if (s[i] != '0' && first_nonzero < 0) first_nonzero = seen;
        ++seen, ++int_digits, ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit_char(s[i])) {
            if (s[i] != '0' && first_nonzero < 0) first_nonzero = seen;
            ++seen, ++i;
        }
    }
    if (seen == 0) return d;
    d.length = i;
    if (first_nonzero >= 0) {
        d.zero = false;
        d.lead = int_digits - first_nonzero - 1;
    }
    if (i < s.size() &&
        (s[i] == 'e' || s[i] == 'E' || (letter_d && (s[i] == 'd' || s[i] == 'D')))) {
        size_t j = i + 1;
        bool negative_exponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative_exponent = s[j++] == '-';
        if (j < s.size() && is_digit_char(s[j])) {
            long e = 0;
            while (j < s.size() && is_digit_char(s[j])) {
                if (e < kExponentCap) e = e * 10 + (s[j] - '0');
                ++j;
            }
            d.exponent = negative_exponent ? -e : e;
            d.length = j;
        }
    }
    return d;
}

template <class T>
T decimal_value(std::string_view s, const DECIMAL& d) {
    std::string text;
    text.reserve(d.length);
    for (size_t i = 0; i < d.length; ++i) {
        char c = s[i];
        if (c == '+') continue;  // from_chars takes no plus sign
        if (c == 'd' || c == 'D') c = 'e';
        text += c;
    }
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Out of range on the large side exactly when the leading digit's
        // power of ten is not negative (the range of any float type is
        // far from 10^0 on both sides).
        const bool too_large = !d.zero && d.lead + d.exponent >= 0;
        value = too_large ? std::numeric_limits<T>::infinity() : T(0);
        if (d.negative) value = -value;
    }
    return value;
}
template float decimal_value<float>(std::string_view, const DECIMAL&);
template double decimal_value<double>(std::string_view, const DECIMAL&);

std::optional<double> parse_real(std::string_view field, bool letter_d) {
    const DECIMAL d = scan_decimal(field, letter_d);
    if (d.length == 0 || d.length != field.size()) return std::nullopt;
    return decimal_value<double>(field, d);
}

double read_real(std::string_view field) {
    std::string_view s = trim_left(field);
    const DECIMAL d = scan_decimal(s);
    return d.length == 0 ? 0.0 : decimal_value<double>(s, d);
}
