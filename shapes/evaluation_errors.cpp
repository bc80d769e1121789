#include "shapes/evaluation_errors.h"

#include "base/text.h"
#include "language/error.h"

bool EVALUATION_ERRORS::evaluate(FSHAPE& s, PATH& out, int shape_index,
                                 const std::string& template_name) {
    try {
        s.evaluate(out);
        return true;
    } catch (const error& e) {
        if (seen_.insert(template_name).second) {
            // The fuller texts end with a line feed; a one-line message wants none.
            errors.push_back(
                {shape_index, template_name, e.error_kind, std::string(trim(e.what()))});
        }
        return false;
    }
}
