#include "render/raster.h"

#include <libart_lgpl/art_gray_svp.h>
#include <libart_lgpl/art_misc.h>
#include <libart_lgpl/art_rgb_svp.h>
#include <libart_lgpl/art_svp.h>
#include <libart_lgpl/art_svp_render_aa.h>
#include <libart_lgpl/art_svp_vpath.h>
#include <libart_lgpl/art_svp_vpath_stroke.h>
#include <libart_lgpl/art_svp_wind.h>
#include <libart_lgpl/art_vpath.h>
#include <libart_lgpl/art_vpath_bpath.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "render/libart_outline.h"
#include "render/mask_pack.h"
#include "render/outline_guard.h"

// libart's uncrossing code (art_svp_wind.o) writes debugging notes such as
// "colinear!" to the standard streams when it meets collinear edges, and its
// intersector (art_svp_intersect.o) warns of a segment met twice; the result
// is still right.  The build links a copy of libart in which those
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

void SVP_FREE::operator()(ArtSVP* svp) const {
    art_svp_free(svp);
}

void VPATH_FREE::operator()(ArtVpath* v) const {
    art_free(v);
}

void FLAT_OUTLINE_FREE::operator()(FLAT_OUTLINE* outline) const {
    delete outline;
}

ArtVpath* outline_points(const OUTLINE& outline) {
    return outline.points ? outline.points->points.get() : nullptr;
}

namespace {

constexpr double kStrokeFlatness = 0.2;    // round joins of strokes
constexpr double kMiterLimit = 1.0;        // unused by round joins; libart wants one
constexpr double kDegenerateSpread = 1.0;  // a path within this of its start draws nothing
constexpr double kNudge = 2e-3;            // the span of the random nudges, pixels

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

long long points_of(const ArtVpath* v) {
    long long n = 0;
    while (v[n].code != ART_END) ++n;
    return n;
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

// Moves every coordinate by up to kNudge / 2 either way, taking two numbers
// per point from random, x first; a closed subpath's last point lands on its
// nudged start again.  The same arithmetic, in the same order, as libart's
// art_vpath_perturb with rand(), so the same numbers give the same bits.
VPATH perturb(const ArtVpath* src, RAND_SEQUENCE& random) {
    int size = 0;
    while (src[size].code != ART_END) ++size;
    VPATH out(art_new(ArtVpath, size + 1));
    ArtVpath* v = out.get();
    double x_start = 0, y_start = 0;
    bool open = false;
    for (int i = 0; i < size; ++i) {
        const ArtPathcode code = src[i].code;
        double x = src[i].x + (kNudge * random.next()) / RAND_SEQUENCE::kMax - kNudge * 0.5;
        double y = src[i].y + (kNudge * random.next()) / RAND_SEQUENCE::kMax - kNudge * 0.5;
        if (code == ART_MOVETO) {
            x_start = x;
            y_start = y;
            open = false;
        } else if (code == ART_MOVETO_OPEN) {
            open = true;
        }
        if (!open && (i + 1 == size || src[i + 1].code != ART_LINETO)) {
            x = x_start;
            y = y_start;
        }
        v[i] = {code, x, y};
    }
    v[size] = {ART_END, 0, 0};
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

// Where libart's scan lines go: each is turned into a packed row as it comes.
struct PACKED_ROWS {
    uint8_t* out;
    int x0, x1;      // the columns rendered; the others are 0
    int next_y = 0;  // the first row not yet written

    void zero_rows_until(int y) {
        for (; next_y < y; ++next_y) {
            *out++ = 0;  // length 0: a row of zeros
            *out++ = 0;
        }
    }
};

// A scan line as libart hands it over: coverage start at x0, changed by each
// step's delta (16 fractional bits) from the step's column on; each pixel
// holds the coverage's whole part, as art_gray_svp_aa stores it.
void pack_scan_line(void* data, int y, int start, ArtSVPRenderAAStep* steps, int n_steps) {
    PACKED_ROWS& rows = *static_cast<PACKED_ROWS*>(data);
    rows.zero_rows_until(y);
    auto value = [](int sum) { return static_cast<uint8_t>(sum >> 16); };
    ROW_PACKER row(rows.out);
    row.add(0, rows.x0);
    int sum = start;
    int run_x1 = rows.x0;
    for (int k = 0; k < n_steps; ++k) {
        row.add(value(sum), steps[k].x - run_x1);
        run_x1 = steps[k].x;
        sum += steps[k].delta;
    }
    row.add(value(sum), rows.x1 - run_x1);
    rows.out += row.finish();
    rows.next_y = y + 1;
}

}  // namespace

OUTLINE prepare_outline(const PATH& path, int width, RAND_SEQUENCE& random) {
    OUTLINE outline;
    outline.width = width;
    outline.wind = path.wind;
    if (!path.items || path.count <= 0) return outline;
    // Uncrossing takes minutes on outlines far larger than any shape, or
    // whose edges pile up, and loops forever on some with edges lying on one
    // another; they are not drawn.  A path estimated far too large is refused
    // before flattening, which would take long and much memory on it.
    const long long estimate = flattened_points(path, kOutlineFlatness);
    if (estimate > kMaxOutlinePoints) {
        outline.refused = outline_points_problem(estimate);
        return outline;
    }
    if (!starts_with_move(path) || !usable_path(path)) return outline;
    VPATH flat(art_bez_path_to_vec(path.items, kOutlineFlatness));
    if (!flat) return outline;
    // The order of the checks decides which refusal is reported: larger
    // outlines have their edges counted first, smaller ones last, when their
    // real points are known to be few enough.
    const bool counted_first = estimate >= kOverlapsCountedFrom;
    if (counted_first) outline.refused = overlap_problem(flat.get(), width);
    if (!outline.refused.empty() || degenerate(flat.get())) return outline;
    // Flattening makes more points than the estimate of some curves (tiny
    // ones above all), so they are counted again.
    if (const long long points = points_of(flat.get()); points > kMaxOutlinePoints) {
        outline.refused = outline_points_problem(points);
        return outline;
    }
    if (!counted_first) outline.refused = overlap_problem(flat.get(), width);
    if (!outline.refused.empty()) return outline;
    if (width == 0) flat = closed_outline(flat.get());
    outline.points.reset(new FLAT_OUTLINE{perturb(flat.get(), random)});
    return outline;
}

SVP outline_svp(const OUTLINE& source) {
    ArtVpath* points = outline_points(source);
    if (!points) return {};
    SVP outline;
    if (source.width == 0) {
        outline.reset(art_svp_from_vpath(points));
    } else {
        outline.reset(
            art_svp_vpath_stroke(points, ART_PATH_STROKE_JOIN_ROUND, ART_PATH_STROKE_CAP_BUTT,
                                 static_cast<double>(source.width), kMiterLimit, kStrokeFlatness));
    }
    if (!outline) return {};
    // A stroke comes out of libart already uncrossed and rewound non-zero:
    // every covered area has winding 1, which both rules paths can carry
    // take as inside, so a second uncross and rewind would change nothing.
    const ArtWindRule rule = wind_rule(source.wind);
    if (source.width != 0 && (rule == ART_WIND_RULE_NONZERO || rule == ART_WIND_RULE_ODDEVEN))
        return outline;
    SVP uncrossed(art_svp_uncross(outline.get()));
    outline.reset();
    if (!uncrossed) return {};
    return SVP(art_svp_rewind_uncrossed(uncrossed.get(), rule));
}

SVP make_svp(const PATH& path, int width, RAND_SEQUENCE& random) {
    return outline_svp(prepare_outline(path, width, random));
}

size_t draw_packed_mask(const OUTLINE& outline, int width, int height, uint8_t* out) {
    if (width <= 0 || height <= 0 || width > kMaxPackedWidth || height > kMaxPackedHeight) return 0;
    PACKED_ROWS rows{out + pack_header(width, height, out), 0, 0};
    SVP svp = outline_svp(outline);
    PIXEL_BOX box = svp ? coverage_box(svp.get(), width, height) : PIXEL_BOX{};
    if (!box.empty()) {
        rows.x0 = box.x0;
        rows.x1 = box.x1;
        art_svp_render_aa(svp.get(), box.x0, box.y0, box.x1, box.y1, pack_scan_line, &rows);
    }
    rows.zero_rows_until(height);
    return static_cast<size_t>(rows.out - out);
}

PIXEL_BOX draw_mask(const PATH& path, IMAGE& mask, int width) {
    if (mask.channels != 1 || mask.width <= 0 || mask.height <= 0) return {};
    RAND_SEQUENCE random;
    SVP svp = make_svp(path, width, random);
    if (!svp) return {};
    art_gray_svp_aa(svp.get(), 0, 0, mask.width, mask.height, mask.pixels.data(), mask.rowstride);
    return coverage_box(svp.get(), mask.width, mask.height);
}

void draw_rgb(const PATH& path, IMAGE& picture, int width, int colour, double alpha, int left,
              int top) {
    if (picture.channels != 3 || picture.width <= 0 || picture.height <= 0) return;
    RAND_SEQUENCE random;
    draw_rgb(prepare_outline(path, width, random), picture, colour, alpha, left, top);
}

void draw_rgb(const OUTLINE& outline, IMAGE& picture, int colour, double alpha, int left, int top) {
    if (picture.channels != 3 || picture.width <= 0 || picture.height <= 0) return;
    SVP svp = outline_svp(outline);
    if (!svp) return;
    // libart writes the word's "red" byte first; the picture stores blue
    // first, and the packed colour holds blue in its top byte, so shifting it
    // into libart's red-green-blue places lands every channel right.
    uint32_t rgba =
        (static_cast<uint32_t>(colour) << 8) | static_cast<uint32_t>(opacity_byte(alpha, 255));
    art_rgb_svp_alpha(svp.get(), left, top, left + picture.width, top + picture.height, rgba,
                      picture.pixels.data(), picture.rowstride, nullptr);
}

int opacity_byte(double alpha, int scale) {
    double v = std::trunc(alpha * scale);
    if (!std::isfinite(v)) return 0;
    v = std::fmod(v, 256.0);  // exact for every finite double
    if (v < 0) v += 256.0;
    return static_cast<int>(v);
}
