/*
 * Holds the out-of-line throw of kind 1 that the inline type checks in value.h call.
 */
#include "language/value.h"

#include "language/error.h"

namespace FORTH {

void raise_type_mismatch() {
    throw error(kTypeMismatch);
}

}  // namespace FORTH
