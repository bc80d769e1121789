#include "render/raster.h"

#include <libart_lgpl/art_gray_svp.h>
#include <libart_lgpl/art_misc.h>
#include <libart_lgpl/art_rgb_svp.h>
#include <libart_lgpl/art_svp.h>
#include <libart_lgpl/art_svp_vpath.h>
#include <libart_lgpl/art_svp_vpath_stroke.h>
#include <libart_lgpl/art_svp_wind.h>
#include <libart_lgpl/art_vpath.h>
#include <libart_lgpl/art_vpath_bpath.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "geometry/outline_size.h"

// libart's uncrossing code (art_svp_wind.o) writes debugging notes such as
// "colinear!" to the standard streams when it meets collinear edges; the
// result is still right.  The build links a copy of libart in which those
// calls are renamed to these, so the notes go nowhere and the streams, which
// carry progress, reports and other threads' output, are never touched.
extern "C" {
int tamlor_libart_note_puts(const char*) {
    return 0;
}
size_t tamlor_libart_note_fwrite(const void*, size_t, size_t count, std::FILE*) {
    return count;
}
void tamlor_libart_note_printf(const char*, ...) {}
}

void SVP_FREE::operator()(_ArtSVP* svp) const {
    art_svp_free(svp);
}

namespace {

struct VPATH_FREE {
    void operator()(ArtVpath* v) const { art_free(v); }
};
using VPATH = std::unique_ptr<ArtVpath, VPATH_FREE>;

constexpr double kFlatness = 0.5;          // curve flattening tolerance, pixels
constexpr double kStrokeFlatness = 0.2;    // round joins of strokes
constexpr double kMiterLimit = 1.0;        // unused by round joins; libart wants one
constexpr double kDegenerateSpread = 1.0;  // a path within this of its start draws nothing

bool usable(double c) {
    return std::isfinite(c) && std::fabs(c) <= kMaxCoordinate;
}

// Every coordinate libart will read must be finite and modest: NaN or huge
// values make flattening loop for ages and its integer conversions overflow.
bool usable_path(const PATH& path) {
    for (int i = 0; i < path.count; ++i) {
        const ArtBpath& e = path.items[i];
        if (!usable(e.x3) || !usable(e.y3)) return false;
        if (e.code == ART_CURVETO &&
            !(usable(e.x1) && usable(e.y1) && usable(e.x2) && usable(e.y2)))
            return false;
    }
    return true;
}

// libart reads a curve or line from the previous element's end point, so a
// path must start with a move; one that does not has no defined start.
bool starts_with_move(const PATH& path) {
    ArtPathcode c = path.items[0].code;
    return c == ART_MOVETO || c == ART_MOVETO_OPEN;
}

// True when every vertex lies within kDegenerateSpread of the first in both
// x and y (bounds inclusive), or there is no vertex at all.
bool degenerate(const ArtVpath* v) {
    if (v[0].code == ART_END) return true;
    double x0 = v[0].x, y0 = v[0].y;
    for (; v->code != ART_END; ++v) {
        if (std::fabs(v->x - x0) > kDegenerateSpread || std::fabs(v->y - y0) > kDegenerateSpread)
            return false;
    }
    return true;
}

// Uncrossing takes minutes on outlines far larger than any shape, or whose
// edges pile up; they are not drawn (shape evaluation reports them with the
// template's name).
bool too_large(const ArtVpath* v, int width) {
    long long n = 0;
    while (v[n].code != ART_END)
        if (++n > kMaxOutlinePoints) return true;
    return n >= kOverlapsCountedFrom &&
           overlapping_edges(v, width / 2.0, kMaxOverlappingEdges) >= kMaxOverlappingEdges;
}

// A fill needs closed outlines: libart's fill takes an unclosed subpath's
// edges as they stand, which leaves the winding unbalanced and fills nothing
// or spills across the picture.  Every subpath whose end is not its start is
// closed with a line back to it, and becomes a closed subpath.
VPATH closed_outline(const ArtVpath* v) {
    int n = 0, subpaths = 0;
    for (; v[n].code != ART_END; ++n)
        if (v[n].code == ART_MOVETO || v[n].code == ART_MOVETO_OPEN) ++subpaths;
    VPATH out(art_new(ArtVpath, n + subpaths + 1));
    ArtVpath* o = out.get();
    for (int i = 0; i < n;) {
        const ArtVpath& start = v[i];
        *o++ = {ART_MOVETO, start.x, start.y};
        int j = i + 1;
        for (; j < n && v[j].code == ART_LINETO; ++j) *o++ = v[j];
        const ArtVpath& end = v[j - 1];
        if (end.x != start.x || end.y != start.y) *o++ = {ART_LINETO, start.x, start.y};
        i = j;
    }
    *o = {ART_END, 0, 0};
    return out;
}

ArtWindRule wind_rule(int wind) {
    switch (wind) {
        case ART_WIND_RULE_NONZERO:
        case ART_WIND_RULE_INTERSECT:
        case ART_WIND_RULE_ODDEVEN:
        case ART_WIND_RULE_POSITIVE:
            return static_cast<ArtWindRule>(wind);
        default:
            return ART_WIND_RULE_ODDEVEN;  // the preset of every path
    }
}

// Coverage lies within the bounding boxes of the outline's edges, widened to
// whole pixels and by one more for anti-aliasing, clipped to the picture.
PIXEL_BOX coverage_box(const ArtSVP* svp, int width, int height) {
    if (svp->n_segs <= 0) return {};
    ArtDRect r = svp->segs[0].bbox;
    for (int i = 1; i < svp->n_segs; ++i) {
        const ArtDRect& b = svp->segs[i].bbox;
        r.x0 = std::min(r.x0, b.x0);
        r.y0 = std::min(r.y0, b.y0);
        r.x1 = std::max(r.x1, b.x1);
        r.y1 = std::max(r.y1, b.y1);
    }
    // Edges stay within kMaxCoordinate plus a stroke's width, so these fit an int.
    auto clip = [](double v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    return {clip(std::floor(r.x0) - 1, width), clip(std::floor(r.y0) - 1, height),
            clip(std::ceil(r.x1) + 1, width), clip(std::ceil(r.y1) + 1, height)};
}

}  // namespace

SVP make_svp(const PATH& path, int width) {
    if (!path.items || path.count <= 0 || !starts_with_move(path) || !usable_path(path)) return {};
    VPATH flat(art_bez_path_to_vec(path.items, kFlatness));
    if (!flat || degenerate(flat.get()) || too_large(flat.get(), width)) return {};
    if (width == 0) flat = closed_outline(flat.get());
    VPATH perturbed(art_vpath_perturb(flat.get()));
    flat.reset();

    SVP outline;
    if (width == 0) {
        outline.reset(art_svp_from_vpath(perturbed.get()));
    } else {
        outline.reset(art_svp_vpath_stroke(perturbed.get(), ART_PATH_STROKE_JOIN_ROUND,
                                           ART_PATH_STROKE_CAP_BUTT, static_cast<double>(width),
                                           kMiterLimit, kStrokeFlatness));
    }
    if (!outline) return {};
    SVP uncrossed(art_svp_uncross(outline.get()));
    outline.reset();
    if (!uncrossed) return {};
    return SVP(art_svp_rewind_uncrossed(uncrossed.get(), wind_rule(path.wind)));
}

PIXEL_BOX draw_mask(const PATH& path, IMAGE& mask, int width) {
    if (mask.channels != 1 || mask.width <= 0 || mask.height <= 0) return {};
    SVP svp = make_svp(path, width);
    if (!svp) return {};
    art_gray_svp_aa(svp.get(), 0, 0, mask.width, mask.height, mask.pixels.data(), mask.rowstride);
    return coverage_box(svp.get(), mask.width, mask.height);
}

void draw_rgb(const PATH& path, IMAGE& picture, int width, int colour, double alpha) {
    if (picture.channels != 3 || picture.width <= 0 || picture.height <= 0) return;
    SVP svp = make_svp(path, width);
    if (!svp) return;
    // libart writes the word's "red" byte first; the picture stores blue
    // first, and the packed colour holds blue in its top byte, so shifting it
    // into libart's red-green-blue places lands every channel right.
    uint32_t rgba =
        (static_cast<uint32_t>(colour) << 8) | static_cast<uint32_t>(opacity_byte(alpha, 255));
    art_rgb_svp_alpha(svp.get(), 0, 0, picture.width, picture.height, rgba, picture.pixels.data(),
                      picture.rowstride, nullptr);
}

int opacity_byte(double alpha, int scale) {
    double v = std::trunc(alpha * scale);
    if (!std::isfinite(v)) return 0;
    v = std::fmod(v, 256.0);  // exact for every finite double
    if (v < 0) v += 256.0;
    return static_cast<int>(v);
}
