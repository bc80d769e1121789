#pragma once

#include <string>
#include <vector>

// What the keyframe editor's controls show: the frame slider (its range runs
// over the selected shape's keyframes, with a tick at each), the frame box
// and the Key check box.  The rules keep it; the dialog only displays it.
struct KEY_EDITOR {
    bool enabled = false;  // the slider and the frame box
    int minimum = 0;       // the slider's range
    int maximum = 0;
    int thumb = 0;
    std::vector<int> ticks;        // every keyframe of the selected shape
    std::string frame_text = "0";  // the frame box
    int frame = 0;                 // the number the box was last read or written as
    bool is_key = false;           // the Key check box

    bool in_range(int f) const { return minimum <= f && f <= maximum; }
};

// The frame box's text as a frame number: digits only, a number too large for
// any frame reads as the largest int.  False for text that is no number.
bool parse_frame_text(const std::string& text, int& frame);
