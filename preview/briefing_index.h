#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of a part<k>.off file: which mask a shape shows in a frame, and
// with which colour and opacity.
struct INDEX_LINE {
    int shape = 0;
    std::size_t offset = 0;    // start of the packed mask in the part's .dat file
    std::uint32_t colour = 0;  // red in bits 0-7, green 8-15, blue 16-23
    int opacity = 0;           // alpha x 204: 204 is fully opaque
    int line = 0;              // line number in the .off file, from 1
};

struct INDEX_PROBLEM {
    int line = 0;
    std::string text;
};

struct PARSED_INDEX {
    std::vector<INDEX_LINE> lines;        // the well-formed lines, in file order
    std::vector<INDEX_PROBLEM> problems;  // one per malformed line
};

// Parses a whole .off file.  Lines end with CR LF or a bare LF and may carry
// blanks around the numbers; the empty remainder after the last line end is
// not a line.
PARSED_INDEX parse_index(std::string_view text);
