#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One template block of a template file as the line reader finished it, before
// anything is compiled.  The counts are kept as read, so the loader can refuse
// those outside 0 <= P <= N and name the line they came from.
struct TEMPLATE_BLOCK {
    std::string name;
    int header_line = 0;     // 1-based line of the TEMPLATE header
    int count_line = 0;      // 1-based line the counts were read from
    long long n = 0;         // total slots
    long long p = 0;         // control points among them (already N when read as 0 or missing)
    std::string counts;      // the count line's numbers as written: "3 5", "99999999999"
    std::string definition;  // slot definition lines, each followed by one space
    std::string code;        // code lines, each followed by one space
};

// Reads N and P from a count line: two signed decimal integers, the second
// starting right after the first; no digits reads as 0 without advancing, and
// P = N when P reads as 0.  Values saturate far beyond any usable count, so
// written receives the numbers as the line holds them (P left out when the
// line has none), for reports.
void read_counts(std::string_view line, long long& n, long long& p, std::string* written = nullptr);

// Splits a template file into its finished blocks and hands each to take, in
// file order; reading stops early when take returns false.  Blocks the file
// ends before (or an END line cuts off) are dropped; a block that runs to the
// end of the file without a closing blank line is kept.
void read_template_blocks(std::string_view text, const std::function<bool(TEMPLATE_BLOCK&)>& take);
// Every finished block, in file order.
std::vector<TEMPLATE_BLOCK> read_template_blocks(std::string_view text);
