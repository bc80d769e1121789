/*
 * Turns a --frames argument into a FRAME_RANGE and then fits it to the briefing's frame count. The
 * parser only checks form and order; fit_frame_range checks the bounds.
 */
#include "preview/frame_range.h"

#include "base/number_text.h"
#include "base/text.h"

namespace {

// Digits only: no sign.
bool parse_frame(std::string_view text, int& value) {
    // The leading-digit test rejects a sign, so "+3" fails, as does an empty side of a range.
    return !text.empty() && is_digit_char(text.front()) && parse_integer(text, value);
}

}  // namespace

std::optional<FRAME_RANGE> parse_frame_range(std::string_view text, std::string& error) {
    std::string shown = "\"";
    shown.append(text).append("\"");
    FRAME_RANGE range;
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!parse_frame(text, range.first)) {
            error = shown + " is not a frame number or a range A-B";
            return std::nullopt;
        }
        range.last = range.first;
        return range;
    }
    // "-3" and "3-" leave one side empty and are refused here.
    if (!parse_frame(text.substr(0, dash), range.first) ||
        !parse_frame(text.substr(dash + 1), range.last)) {
        error = shown + " is not a frame number or a range A-B";
        return std::nullopt;
    }
    if (range.last < range.first) {
        error = shown + ": the range ends before it begins";
        return std::nullopt;
    }
    return range;
}

std::optional<FRAME_RANGE> fit_frame_range(FRAME_RANGE range, int frame_count, std::string& note,
                                           std::string& error) {
    const std::string last = std::to_string(frame_count - 1);
    // With 100 frames, 120-130 is refused and 90-120 becomes 90-99 with a note.
    if (range.first >= frame_count) {
        error = "--frames " + std::to_string(range.first) + "-" + std::to_string(range.last) +
                ": the briefing has frames 0-" + last;
        return std::nullopt;
    }
    if (range.last >= frame_count) {
        note = "the briefing ends at frame " + last + "; showing frames " +
               std::to_string(range.first) + "-" + last;
        range.last = frame_count - 1;
    }
    return range;
}
