#include "shapes/shape.h"

#include <cmath>
#include <limits>

#include "language/machine.h"

namespace {

// A shape whose slots all lie within a pixel of the origin (a freshly added
// one) draws nothing.  The sum is truncated to an integer after every slot, so
// slots each less than a pixel from the origin add nothing however many there
// are; a sum too large for an int, or NaN, is simply "not empty" rather than
// an overflowing conversion.
bool is_empty(const CTRL_POINTS& points) {
    constexpr double kIntLimit = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
    double accumulator = 0;
    for (const CTRL_POINT& p : points) {
        double sum = accumulator + p.u * p.u + p.v * p.v;
        if (!(sum < kIntLimit)) return false;
        accumulator = std::trunc(sum);
    }
    return accumulator == 0;
}

}  // namespace

SHAPE_KEY XSHAPE::snapshot() const {
    SHAPE_KEY key;
    key.points.reserve(points.size());
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        key.points.push_back(position(points, i));
    }
    key.colour = colour;
    key.width = width;
    key.alpha = alpha;
    return key;
}

// Links are slot indexes, so the copied prototype's links already point into
// this shape's own slots.
FSHAPE::FSHAPE(const FSHAPE_TPL& t) : tpl(&t) {
    points = t.slots;
}

void FSHAPE::evaluate(PATH& out, std::vector<MESSAGE>* notices) {
    if (is_empty(points)) return;
    FORTH::FMACHINE machine(&tpl->code);
    machine.notices = notices;
    machine.load_variables();
    machine.targets.push_back(&out);
    machine.bind_slots(tpl->point_count, points);
    machine.run();
}

double FSHAPE::get_param(int j) const {
    if (j < 0 || j >= param_count()) return 0;
    return points[first_param() + j].u;
}

void FSHAPE::set_param(int j, double value) {
    if (j < 0 || j >= param_count()) return;
    points[first_param() + j].u = value;
}
