#pragma once

#include <ostream>
#include <string>

#include "base/number_text.h"
#include "geometry/path.h"

// How the template tool prints numbers and path elements, so that every
// subcommand's output reads the same way.

// "MOVETO", "MOVETO_OPEN", "CURVETO", "LINETO", "END", else the code's number.
std::string code_name(int code);

// One line per element: two spaces, the code name, then x1 y1 x2 y2 x3 y3.
void print_elements(std::ostream& out, const PATH& path);
