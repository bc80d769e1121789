// Parses arbitrary batch lines: fields of a job are never empty, never hold
// a blank and never exceed the longest field a line may hold.

#include <cstdlib>
#include <string_view>

#include "fuzz_target.h"
#include "render/batch.h"

namespace {

bool well_formed(const std::string& field) {
    if (field.empty() || field.size() > kMaxBatchField) return false;
    for (char c : field)
        if (c == ' ' || c == '\t' || c == '\n') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    BATCH_LINE parsed;
    if (parse_batch_line(line, parsed) == LINE_KIND::job) {
        if (!well_formed(parsed.output) || !well_formed(parsed.sequence)) std::abort();
    }
    (void)native_path(line);
    return 0;
}
