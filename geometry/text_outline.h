#pragma once

#include <string>

#include "geometry/path.h"

// Appends the closed outlines of text to out, the first character's origin at
// (x, y) on the baseline, in the face found for the given name at size tenths
// of a point (96 pixels per inch, so 360 is 48 pixels).  Returns false (and
// appends nothing) when no font could be found at all.
bool text_outline(PATH& out, double x, double y, const std::string& text, int size,
                  const std::string& face);
