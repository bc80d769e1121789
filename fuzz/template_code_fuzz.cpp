// Compiles and runs arbitrary template text on a machine with a few point
// and scalar slots: whatever the text, the only failure may be an `error`,
// and the output path must stay well-formed.

#include <cstdlib>
#include <string_view>

#include "fuzz_target.h"
#include "language/error.h"
#include "language/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Straight-line code cannot loop, but it can double a path per handful
    // of words; a bounded input keeps every run small.
    constexpr size_t kMaxText = 4096;
    if (size == 0 || size > kMaxText) return 0;
    const int points = data[0] % 8;
    const int scalars = (data[0] >> 3) % 4;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    FORTH::CODE code;
    code.declare_points(points);
    code.declare_scalars(scalars);
    try {
        code.compile(text);
    } catch (const error& e) {
        // Malformed path literals, and slot names beyond what a template has.
        const int k = e.error_kind;
        if ((k < kPathBeginUnexpected || k > kThreeNumsUnexpected) && k != kNumberOutOfRange)
            std::abort();
    }

    PATH out(2);
    out.reset();
    CTRL_POINTS slots(points + scalars);
    for (int i = 0; i < points + scalars; ++i) slots[i].u = slots[i].v = 10.0 * i + 1;
    {
        FORTH::FMACHINE m(&code);
        m.load_variables();
        m.targets.push_back(&out);
        m.bind_slots(points, slots);
        try {
            m.run();
        } catch (const error& e) {
            // Kinds 3 and 4 are reserved: no word raises them.
            const int k = e.error_kind;
            if (k < 0 || k > kPathTooLong || k == kIntegerExpected || k == kDoubleExpected)
                std::abort();
        }
    }
    if (out.count < 0 || out.items[out.count].code != ART_END) std::abort();
    for (int i = 0; i < out.count; ++i)
        if (out.items[i].code > ART_LINETO) std::abort();
    return 0;
}
