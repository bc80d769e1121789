/*
 * Measures a path's bounding box, appends one path to another, and maps a path onto a segment:
 * fit_to_segment measures with path_box, then hands the elements to libart's affine transform.
 */
#include "geometry/path_transform.h"

#include <libart_lgpl/art_affine.h>

#include <algorithm>
#include <cstring>

namespace {

void include_point(PATH_BOX& box, double x, double y) {
    box.x_min = std::min(box.x_min, x);
    box.x_max = std::max(box.x_max, x);
    box.y_min = std::min(box.y_min, y);
    box.y_max = std::max(box.y_max, y);
}

}  // namespace

PATH_BOX path_box(const PATH& src) {
    PATH_BOX box;
    for (int i = 0; i < src.count; ++i) {
        const ArtBpath& e = src[i];
        switch (e.code) {
            case ART_CURVETO:
                include_point(box, e.x1, e.y1);
                include_point(box, e.x2, e.y2);
                include_point(box, e.x3, e.y3);
                break;
            case ART_MOVETO:
            case ART_MOVETO_OPEN:
            case ART_LINETO:
                include_point(box, e.x1, e.y1);
                break;
            default:
                break;
        }
    }
    return box;
}

void append_path(PATH& dst, const PATH& src) {
    if (src.count == 0) return;
    const int n = src.count;  // read before dst grows: src may be dst
    if (!dst.items) dst.reset();
    // Room for the copied elements plus the ART_END terminator written after them.
    dst.reserve(dst.count + n + 1);
    std::memcpy(dst.items + dst.count, src.items, sizeof(ArtBpath) * n);
    dst.count += n;
    std::memset(&dst.items[dst.count], 0, sizeof(ArtBpath));
    dst.items[dst.count].code = ART_END;
}

PATH fit_to_segment(const PATH& src, PNT q, PNT r) {
    PATH out(2);
    if (!src.items || src.count == 0) {
        out.reset();
        return out;
    }
    const PATH_BOX box = path_box(src);
    const double w = box.width();
    const double cy = (box.y_min + box.y_max) / 2;
    // Box's left-middle to (0, 0), right-middle to (1, 0), one scale for both axes.
    const double to_unit[6] = {1 / w, 0, 0, 1 / w, -box.x_min / w, -cy / w};
    // The unit segment onto q->r, positive y to the right of travel.
    const PNT d = r - q;
    const double onto_segment[6] = {d.x, d.y, -d.y, d.x, q.x, q.y};
    double matrix[6];
    // to_unit is applied first, then onto_segment: a box spanning x 10..30 has w 20, so its
    // right-middle point goes to (1, 0) and then to q + d, which is r.
    art_affine_multiply(matrix, to_unit, onto_segment);
    // out had no array yet, so it takes ownership of the array libart allocates, and release frees
    // it with art_free.
    out.items = art_bpath_affine_transform(src.items, matrix);
    int count = 0;
    while (out.items[count].code != ART_END) ++count;
    out.count = count;
    out.capacity = count;
    return out;
}
