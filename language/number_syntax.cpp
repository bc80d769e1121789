#include "language/number_syntax.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace FORTH {

namespace {

// Exponents are read up to this magnitude; any larger one already lies far
// beyond the range of a double, whatever the digits before it.
constexpr long kExponentCap = 100000;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The longest decimal number at the start of text, the way strtod reads one:
// an exponent counts only when it is complete.
struct DECIMAL {
    size_t length = 0;  // 0: no number here
    bool negative = false;
    bool zero = true;   // every digit of the mantissa is 0
    long lead = 0;      // power of ten of the first non-zero mantissa digit
    long exponent = 0;  // the exponent part, capped
};

DECIMAL scan_decimal(std::string_view s, bool letter_d) {
    DECIMAL d;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
    long int_digits = 0;
    long seen = 0;  // mantissa digits so far, counting leading zeros
    long first_nonzero = -1;
    while (i < s.size() && is_digit(s[i])) {
        if (s[i] != '0' && first_nonzero < 0) first_nonzero = seen;
        ++seen, ++int_digits, ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) {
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
        if (j < s.size() && is_digit(s[j])) {
            long e = 0;
            while (j < s.size() && is_digit(s[j])) {
                if (e < kExponentCap) e = e * 10 + (s[j] - '0');
                ++j;
            }
            d.exponent = negative_exponent ? -e : e;
            d.length = j;
        }
    }
    return d;
}

// The nearest T to the scanned text; beyond T's range, infinity or zero.
template <class T>
T convert(std::string_view s, const DECIMAL& d) {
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

}  // namespace

std::optional<double> parse_number(std::string_view token) {
    DECIMAL d = scan_decimal(token, true);
    if (d.length == 0 || d.length != token.size()) return std::nullopt;
    return convert<double>(token, d);
}

int scan_three_floats(std::string_view text, double out[3]) {
    size_t i = 0;
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            if (i >= text.size() || text[i] != ',') return n;
            ++i;
        }
        // Each conversion skips leading white space, as the scan does.
        while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
        std::string_view rest = text.substr(i);
        DECIMAL d = scan_decimal(rest, false);
        if (d.length == 0) return n;
        out[n] = static_cast<double>(convert<float>(rest, d));
        i += d.length;
    }
    return 3;
}

}  // namespace FORTH
