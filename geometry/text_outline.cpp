/*
 * Lays out text as libart Bezier subpaths: text_outline holds font_lock for the whole string,
 * takes each byte's glyph from the shared face, and passes its contours to append_outline at the
 * pen, which then moves on by the glyph's advance. append_outline flips glyph y, which grows
 * upwards, into canvas y.
 */
#include "geometry/text_outline.h"

#include <cmath>

#include "geometry/font_face.h"

namespace {

// A contour ending farther than this from its start is closed by a line.
constexpr double kCloseDistance = 0.001;

}  // namespace

void append_outline(PATH& out, const std::vector<OUTLINE_CONTOUR>& contours, double ox, double oy) {
    auto canvas = [&](PNT g) { return PNT{ox + g.x, oy - g.y}; };
    auto curve = [&](PNT c1, PNT c2, PNT e) {
        out.append(ART_CURVETO, canvas(c1), canvas(c2), canvas(e));
    };
    for (const OUTLINE_CONTOUR& contour : contours) {
        PNT s = canvas(contour.start);
        out.append(ART_MOVETO, s, s, s);
        PNT last = contour.start;
        for (const OUTLINE_RECORD& record : contour.records) {
            const std::vector<PNT>& pts = record.points;
            std::size_t n = pts.size();
            if (record.type == kLineRecord) {
                for (PNT p : pts) out.line_to(canvas(p));
                if (n > 0) last = pts.back();
            } else if (record.type == kQuadraticRecord) {
                // Each quadratic arc p0-b-e becomes the cubic whose controls lie two thirds of the
                // way from each end towards b: p0 (0,0), b (3,3), e (6,0) give (2,2) and (4,2).
                PNT p0 = last;
                for (std::size_t i = 0; i < n;) {
                    PNT b = pts[i];
                    PNT e;
                    if (i + 1 == n) {  // a lone point: an arc that is a line
                        e = b;
                        i += 1;
                    } else if (i + 2 == n) {
                        e = pts[i + 1];
                        i += 2;
                    } else {
                        // With two off-curve points in a row, the arc ends at their implied
                        // on-curve midpoint, and the second point begins the next arc.
                        e = (pts[i] + pts[i + 1]) / 2;
                        i += 1;
                    }
                    curve(p0 + (b - p0) * (2.0 / 3), e + (b - e) * (2.0 / 3), e);
                    p0 = e;
                }
                last = p0;
            } else if (record.type == kCubicRecord) {
                // Points left over after the last full triple are not drawn.
                for (std::size_t i = 0; i + 3 <= n; i += 3) {
                    curve(pts[i], pts[i + 1], pts[i + 2]);
                    last = pts[i + 2];
                }
            }
        }
        if (std::hypot(last.x - contour.start.x, last.y - contour.start.y) > kCloseDistance)
            out.line_to(s);
    }
}

bool text_outline(PATH& out, double x, double y, const std::string& text, int size,
                  const std::string& face) {
    // The lock stays held while glyphs are read, because the face and the glyphs it keeps are
    // shared.
    std::lock_guard lock(font_lock());
    FONT_FACE* font = shared_face(face);
    if (!font) return false;
    double pen = x;
    // Each byte is one character code (the texts drawn are 7-bit).
    for (unsigned char ch : text) {
        const GLYPH_OUTLINE* glyph = font->glyph(size, ch);
        if (!glyph) break;  // the characters before it stay
        append_outline(out, glyph->contours, pen, y);
        pen += glyph->advance;
    }
    return true;
}
