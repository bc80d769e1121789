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

// The one way callers evaluate shapes: a language error never escapes, the
// path keeps what was appended before it, and each template's error is kept
// once however many frames or shapes hit it (its first error, else its first
// problem that let the evaluation finish).
class EVALUATION_ERRORS {
  public:
    std::vector<EVAL_ERROR> errors;  // first error of each template, in order met

    // Evaluates s into out; returns false when a language error ended it.
    // A problem that let the evaluation finish is kept too, as kNotAnError.
    // The outline's size is the rasteriser's business (render/shape_outline.h).
    bool evaluate(FSHAPE& s, PATH& out, int shape_index, const std::string& template_name);

    // Notes that the rasteriser refused the shape's outline for the problem
    // given ("the shape draws nothing"); it outranks a problem that let an
    // evaluation finish.
    void outline_refused(int shape_index, const std::string& template_name, const MESSAGE& problem);

  private:
    void note(int shape_index, const std::string& template_name, int kind, MESSAGE message);
    std::set<std::string> seen_;
    std::vector<MESSAGE> notices_;  // of the evaluation under way
};
