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
        too_large = outline_points_problem(points);
    } else if (points >= kOverlapsCountedFrom) {
        edges_counted_ = true;
        const EDGE_OVERLAPS o =
            edge_overlaps(out, kOutlineFlatness, s.get_width() / 2.0, kMaxOverlappingEdges);
        if (o.pairs >= kMaxOverlappingEdges)
            too_large = "the outline's edges overlap in more than " +
                        std::to_string(kMaxOverlappingEdges) + " pairs";
        else if (o.most_stacked > kMaxStackedEdges)
            too_large = stacked_edges_problem(o.most_stacked);
    }
    if (!too_large.empty()) {
        note(shape_index, template_name, kPathTooLong, too_large + "; the shape draws nothing");
        out.reset();
        ok = false;
    }
    return ok;
}

void EVALUATION_ERRORS::outline_refused(int shape_index, const std::string& template_name,
                                        const std::string& problem) {
    note(shape_index, template_name, kPathTooLong, problem + "; the shape draws nothing");
}

std::string outline_points_problem(long long points) {
    return "the outline flattens to some " + std::to_string(points) + " points, more than the " +
           std::to_string(kMaxOutlinePoints) + " a shape may have";
}

std::string stacked_edges_problem(int stacked_edges) {
    return "the outline has " + std::to_string(stacked_edges) +
           " edges lying on one another, more than the " + std::to_string(kMaxStackedEdges) +
           " a shape may have";
}

void EVALUATION_ERRORS::note(int shape_index, const std::string& template_name, int kind,
                             std::string message) {
    if (seen_.insert(template_name).second)
        errors.push_back({shape_index, template_name, kind, std::move(message)});
}
