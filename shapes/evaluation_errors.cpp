/*
 * note keeps at most one entry per template name: the first noted stays, and a later real error, a
 * thrown one or an outline refusal, replaces only a stored kNotAnError notice.
 */
#include "shapes/evaluation_errors.h"

#include "language/error.h"

bool EVALUATION_ERRORS::evaluate(FSHAPE& s, PATH& out, int shape_index,
                                 const std::string& template_name) {
    bool ok = true;
    // Notices are noted after the thrown error, so in one run the error is stored first and the
    // notices are then dropped.
    notices_.clear();
    try {
        s.evaluate(out, &notices_);
    } catch (const error& e) {
        note(shape_index, template_name, e.error_kind, e.description());
        ok = false;
    }
    for (MESSAGE& notice : notices_)
        note(shape_index, template_name, kNotAnError, std::move(notice));
    return ok;
}

void EVALUATION_ERRORS::outline_refused(int shape_index, const std::string& template_name,
                                        const MESSAGE& problem) {
    note(shape_index, template_name, kPathTooLong,
         MESSAGE(MESSAGE_KIND::shape_draws_nothing, {problem}));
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
        // A stored real error is never replaced by a later one.
        if (e.template_name == template_name && e.kind == kNotAnError) {
            e = {shape_index, template_name, kind, std::move(message)};
            return;
        }
    }
}
