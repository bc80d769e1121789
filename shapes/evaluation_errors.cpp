#include "shapes/evaluation_errors.h"

#include "base/text.h"
#include "geometry/outline_size.h"
#include "language/error.h"

bool EVALUATION_ERRORS::evaluate(FSHAPE& s, PATH& out, int shape_index,
                                 const std::string& template_name) {
    bool ok = true;
    try {
        s.evaluate(out);
    } catch (const error& e) {
        // The fuller texts end with a line feed; a one-line message wants none.
        note(shape_index, template_name, e.error_kind, std::string(trim(e.what())));
        ok = false;
    }
    // What a failed run drew so far is drawn too, so both are measured.
    std::string too_large;
    edges_counted_ = false;
    const long long points = flattened_points(out, kOutlineFlatness);
    if (points > kMaxOutlinePoints) {
        too_large = "the outline flattens to some " + std::to_string(points) +
                    " points, more than the " + std::to_string(kMaxOutlinePoints) +
                    " a shape may have";
    } else if (points >= kOverlapsCountedFrom) {
        edges_counted_ = true;
        if (overlapping_edges(out, kOutlineFlatness, s.get_width() / 2.0, kMaxOverlappingEdges) >=
            kMaxOverlappingEdges)
            too_large = "the outline's edges overlap in more than " +
                        std::to_string(kMaxOverlappingEdges) + " pairs";
    }
    if (!too_large.empty()) {
        note(shape_index, template_name, kPathTooLong, too_large + "; the shape draws nothing");
        out.reset();
        ok = false;
    }
    return ok;
}

void EVALUATION_ERRORS::note(int shape_index, const std::string& template_name, int kind,
                             std::string message) {
    if (seen_.insert(template_name).second)
        errors.push_back({shape_index, template_name, kind, std::move(message)});
}
