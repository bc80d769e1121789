/*
 * Evaluates a shape into a fresh path and prepares its outline at the shape's width, noting any
 * refusal.
 */
#include "render/shape_outline.h"

OUTLINE prepare_shape(FSHAPE& shape, PATH& path, int shape_index, const std::string& template_name,
                      RAND_SEQUENCE& random, EVALUATION_ERRORS& errors) {
    path = PATH();  // odd-even, as every shape starts, until its template says otherwise
    path.reset();
    // Its result is ignored: a path cut short by an error still draws.
    errors.evaluate(shape, path, shape_index, template_name);
    OUTLINE outline = prepare_outline(path, shape.get_width(), random);
    if (!outline.refused.empty())
        errors.outline_refused(shape_index, template_name, outline.refused);
    return outline;
}
