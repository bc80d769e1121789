/*
 * Trims and splits text on the header's six white-space characters, strips a leading UTF-8
 * byte-order mark and turns errno values into text.
 */
#include "base/text.h"

#include <cstring>

bool is_blank_char(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool is_digit_char(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim_left(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && is_blank_char(s[i])) ++i;
    return s.substr(i);
}

std::string_view trim(std::string_view s) {
    s = trim_left(s);
    size_t n = s.size();
    while (n > 0 && is_blank_char(s[n - 1])) --n;
    return s.substr(0, n);
}

// Leading white space is skipped first, so rest is left starting at the blank after the word, or
// empty; repeated calls walk the words in order.
std::string_view next_word(std::string_view& rest) {
    rest = trim_left(rest);
    size_t n = 0;
    while (n < rest.size() && !is_blank_char(rest[n])) ++n;
    const std::string_view word = rest.substr(0, n);
    rest.remove_prefix(n);
    return word;
}

std::string_view without_byte_order_mark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::string system_reason(int errno_value) {
    // Zero gets a fixed wording instead of strerror's text.
    return errno_value ? std::strerror(errno_value) : "unknown error";
}
