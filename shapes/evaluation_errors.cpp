#include "shapes/evaluation_errors.h"

#include "geometry/outline_size.h"
#include "language/error.h"

bool EVALUATION_ERRORS::evaluate(FSHAPE& s, PATH& out, int shape_index,
                                 const std::string& template_name) {
    bool ok = true;
    notices_.clear();
    try {
        s.evaluate(out, &notices_);
    } catch (const error& e) {
        note(shape_index, template_name, e.error_kind, e.description());
        ok = false;
    }
    // What a failed run drew so far is drawn too, so both are measured.
    MESSAGE too_large;
    edges_counted_ = false;
    const long long points = flattened_points(out, kOutlineFlatness);
    if (points > kMaxOutlinePoints) {
        too_large = outline_points_problem(points);
    } else if (points >= kOverlapsCountedFrom) {
        edges_counted_ = true;
        const EDGE_OVERLAPS o =
            edge_overlaps(out, kOutlineFlatness, s.get_width() / 2.0, kMaxOverlappingEdges);
        if (o.pairs >= kMaxOverlappingEdges)
            too_large = MESSAGE(MESSAGE_KIND::outline_edges_overlap, {kMaxOverlappingEdges});
        else if (o.most_stacked > kMaxStackedEdges)
            too_large = stacked_edges_problem(o.most_stacked);
    }
    if (!too_large.empty()) {
        outline_refused(shape_index, template_name, too_large);
        out.reset();
        ok = false;
    }
    // Last, so that a worse problem of the same template is the one kept.
    for (MESSAGE& notice : notices_)
        note(shape_index, template_name, kNotAnError, std::move(notice));
    return ok;
}

void EVALUATION_ERRORS::outline_refused(int shape_index, const std::string& template_name,
                                        const MESSAGE& problem) {
    note(shape_index, template_name, kPathTooLong,
         MESSAGE(MESSAGE_KIND::shape_draws_nothing, {problem}));
}

MESSAGE outline_points_problem(long long points) {
    return MESSAGE(MESSAGE_KIND::outline_too_many_points, {points, kMaxOutlinePoints});
}

MESSAGE stacked_edges_problem(int stacked_edges) {
    return MESSAGE(MESSAGE_KIND::outline_stacked_edges, {stacked_edges, kMaxStackedEdges});
}

void EVALUATION_ERRORS::note(int shape_index, const std::string& template_name, int kind,
                             MESSAGE message) {
    if (seen_.insert(template_name).second) {
        errors.push_back({shape_index, template_name, kind, std::move(message)});
        return;
    }
    if (kind == kNotAnError) return;
    // An error that ends the evaluation outranks a problem that let an
    // earlier one finish.
    for (EVAL_ERROR& e : errors) {
        if (e.template_name == template_name && e.kind == kNotAnError) {
            e = {shape_index, template_name, kind, std::move(message)};
            return;
        }
    }
}
