#pragma once

#include <optional>
#include <string>
#include <string_view>

// An inclusive range of frame numbers.
struct FRAME_RANGE {
    int first = 0;
    int last = 0;
};

// Reads "A-B" (A <= B) or a single frame "A"; numbers are decimal and not
// negative.  On failure returns nothing and says why in `error`.
std::optional<FRAME_RANGE> parse_frame_range(std::string_view text, std::string& error);

// The range asked for, fitted to a briefing of frame_count frames (at least
// one): cut at its last frame, with `note` saying so, when it runs beyond
// it.  Nothing, with `error`, when it begins beyond the last frame.
std::optional<FRAME_RANGE> fit_frame_range(FRAME_RANGE range, int frame_count, std::string& note,
                                           std::string& error);
