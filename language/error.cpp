/*
 * Maps numeric error kinds to fixed message kinds and gives the texts of the error exception. A
 * message the raiser supplied is preferred over the fixed one of its kind.
 */
#include "language/error.h"

#include <iterator>

namespace {

// Indexed by error_kind.
constexpr MESSAGE_KIND kMessages[] = {
    MESSAGE_KIND::stack_underflow,     MESSAGE_KIND::type_mismatch,
    MESSAGE_KIND::undefined_function,  MESSAGE_KIND::integer_expected,
    MESSAGE_KIND::double_expected,     MESSAGE_KIND::path_begin_unexpected,
    MESSAGE_KIND::path_end_unexpected, MESSAGE_KIND::three_nums_unexpected,
    MESSAGE_KIND::number_out_of_range, MESSAGE_KIND::path_without_extent,
    MESSAGE_KIND::path_too_long,
};
// The count comes from the table, so a new kind only needs its message appended in ERROR_KIND
// order.
constexpr int kKindCount = static_cast<int>(std::size(kMessages));

}  // namespace

MESSAGE_KIND error_message_kind(int kind) {
    // A kind such as -1 or 11 gives unknown_error instead of reading past the table.
    if (kind < 0 || kind >= kKindCount) return MESSAGE_KIND::unknown_error;
    return kMessages[kind];
}

const char* error::message() const noexcept {
    return english_format(error_message_kind(error_kind));
}

const char* error::what() const noexcept {
    // The pointer comes from a member string, so it stays valid as long as the error object does.
    return detail_text_.empty() ? message() : detail_text_.c_str();
}

MESSAGE error::description() const {
    return detail_.empty() ? MESSAGE(error_message_kind(error_kind)) : detail_;
}
