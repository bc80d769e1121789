#pragma once

#include <map>
#include <string>

#include "base/report.h"

// The localized string table read from strlng.ini: key -> text, first key wins.
class STRLNG {
  public:
    std::map<std::string, std::string> table;

    STRLNG() = default;
    // Never fails: a file that cannot be read is reported ("Error loading
    // string file: " and the reason) and leaves the table empty.
    STRLNG(const std::string& path, REPORT& report);
    virtual ~STRLNG() = default;

    // The text for key; a missing key is added with the empty text.
    std::string lookup(const std::string& key);
};
