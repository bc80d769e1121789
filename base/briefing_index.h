#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The index lines of the part<k>.off files: written by the renderer, read
// by the previewer, both through here.  A line holds four decimal integers
// separated by blanks: shape index, offset of its mask in part<k>.dat,
// colour, opacity byte.  The renderer ends every line with CR LF.

// Room for any line written: four ints of up to 11 characters each, three
// blanks, CR LF.
constexpr std::size_t kIndexLineRoom = 64;

// Writes one line as "%d %d %d %d" and CR LF into out, which must hold
// kIndexLineRoom bytes; returns its length.
std::size_t write_index_line(char* out, int shape, int offset, int colour, int opacity);

// One line as read back: which mask a shape shows in a frame, and with
// which colour and opacity.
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

// Reads one line (without its line end; blanks around the numbers are
// allowed) into out, all but its line number.  Returns what is wrong with
// it, or an empty string.
std::string read_index_line(std::string_view text, INDEX_LINE& out);

// Parses a whole .off file.  Lines end with CR LF or a bare LF; the empty
// remainder after the last line end is not a line.
PARSED_INDEX parse_index(std::string_view text);
