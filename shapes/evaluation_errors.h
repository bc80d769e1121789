#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/message.h"
#include "geometry/path.h"
#include "shapes/shape.h"

// The kind of an EVAL_ERROR that did not end the evaluation: the shape drew,
// but less than it should (no font for its text).
constexpr int kNotAnError = -1;

// A template error met while a shape was evaluated.
struct EVAL_ERROR {
    int shape = 0;
    std::string template_name;
    int kind = 0;     // error_kind, or kNotAnError
    MESSAGE message;  // the error's fuller message where there is one
};

// "the outline flattens to some N points, more than the ... a shape may have".
MESSAGE outline_points_problem(long long points);
// "the outline has N edges lying on one another, more than ... a shape may have".
MESSAGE stacked_edges_problem(int stacked_edges);

// The one way callers evaluate shapes: a language error never escapes, the
// path keeps what was appended before it, and each template's error is kept
// once however many frames or shapes hit it (its first error, else its first
// problem that let the evaluation finish).
class EVALUATION_ERRORS {
  public:
    std::vector<EVAL_ERROR> errors;  // first error of each template, in order met

    // Evaluates s into out; returns false when a language error ended it,
    // or when the outline is too large to draw (beyond kMaxOutlinePoints
    // flattened; out is then emptied).  A problem that let the evaluation
    // finish is kept too, as kNotAnError.
    bool evaluate(FSHAPE& s, PATH& out, int shape_index, const std::string& template_name);

    // Whether the last evaluate counted the outline's overlapping edges at
    // the shape's width (it does from kOverlapsCountedFrom estimated points
    // on): a path it left in place then has fewer than kMaxOverlappingEdges,
    // and the rasteriser need not count them again.
    bool edges_counted() const { return edges_counted_; }

    // Notes, as evaluate would, that the rasteriser refused the shape's
    // outline for the problem given (one of the messages above).
    void outline_refused(int shape_index, const std::string& template_name, const MESSAGE& problem);

  private:
    void note(int shape_index, const std::string& template_name, int kind, MESSAGE message);
    std::set<std::string> seen_;
    bool edges_counted_ = false;
    std::vector<MESSAGE> notices_;  // of the evaluation under way
};
