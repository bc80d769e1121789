#include "editor/logic/template_trial.h"

#include "shapes/evaluation_errors.h"

std::vector<REPORT_ITEM> template_trial_problems(TemplateLoader& templates,
                                                 const std::string& template_path) {
    std::vector<std::string> names;
    templates.list_names(names);
    std::vector<REPORT_ITEM> problems;
    EVALUATION_ERRORS errors;
    PATH path;
    for (const std::string& name : names) {
        FSHAPE shape(templates.lookup(name));
        // Apart and off the origin: a shape whose points are all near zero is
        // not drawn at all.
        for (int i = 0; i < shape.point_count(); ++i) shape.set_point(i, 40 + 37 * i, 30 + 23 * i);
        // Evaluated only: whether the renderer draws an outline depends on
        // where the points stand (these lie on one line, which collapses
        // some shapes onto edges lying on one another), so refused outlines
        // are told when a real pose is painted or rendered.
        path.reset();
        errors.evaluate(shape, path, 0, name);
    }
    for (const EVAL_ERROR& e : errors.errors)
        problems.emplace_back(
            template_path, 0,
            MESSAGE(MESSAGE_KIND::template_error_when_drawn, {e.template_name, e.message}));
    return problems;
}
