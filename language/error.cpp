#include "language/error.h"

namespace {

// Indexed by error_kind.
constexpr const char* kMessages[] = {
    "Stack underflow",     "Type mismatch",         "Undefined function",  "Integer expected",
    "Double expected",     "Path begin unexpected", "Path end unexpected", "Three nums unexpected",
    "Number out of range", "Path without extent",   "Path too long",
};
constexpr int kKindCount = sizeof(kMessages) / sizeof(kMessages[0]);

}  // namespace

const char* error::message() const noexcept {
    if (error_kind < 0 || error_kind >= kKindCount) return "Unknown error";
    return kMessages[error_kind];
}

const char* error::what() const noexcept {
    return detail_.empty() ? message() : detail_.c_str();
}
