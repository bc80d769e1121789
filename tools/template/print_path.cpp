/*
 * Prints evaluated paths as text: print_elements writes one line per element of a PATH, names its
 * code through code_name and formats all six coordinates with number_text, including those the
 * element does not use.
 */
#include "tools/template/print_path.h"

std::string code_name(int code) {
    switch (code) {
        case ART_MOVETO:
            return "MOVETO";
        case ART_MOVETO_OPEN:
            return "MOVETO_OPEN";
        case ART_CURVETO:
            return "CURVETO";
        case ART_LINETO:
            return "LINETO";
        case ART_END:
            return "END";
        default:
            return std::to_string(code);
    }
}

void print_elements(std::ostream& out, const PATH& path) {
    for (int i = 0; i < path.count; ++i) {
        const ArtBpath& e = path[i];
        out << "  " << code_name(e.code);
        for (double v : {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3}) out << ' ' << number_text(v);
        out << '\n';
    }
}
