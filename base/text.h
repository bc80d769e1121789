#pragma once

#include <string>
#include <string_view>

// Taking text lines apart.  Every reader of the project's text files treats
// white space alike: the C locale's space, tab, CR, LF, VT and FF.

bool is_blank_char(char c);
bool is_digit_char(char c);

// Without leading white space.
std::string_view trim_left(std::string_view s);
// Without leading and trailing white space.
std::string_view trim(std::string_view s);
// The first run of non-blank characters of rest, which is left holding what
// follows that run; empty when rest holds only white space.
std::string_view next_word(std::string_view& rest);

// Text without the UTF-8 byte-order mark that editors saving UTF-8 often
// put first; left in, it would become part of the first line's first word.
std::string_view without_byte_order_mark(std::string_view text);

// The system's text for an errno value, for messages after "file: ".
std::string system_reason(int errno_value);
