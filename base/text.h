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

// The system's text for an errno value, for messages after "file: ".
std::string system_reason(int errno_value);
