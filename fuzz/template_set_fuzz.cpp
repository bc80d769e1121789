// Loads an arbitrary template file, then makes and evaluates a shape of
// every template it defined: the loader must never throw, and evaluation
// errors must be caught and recorded.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/report.h"
#include "fuzz_target.h"
#include "shapes/evaluation_errors.h"
#include "templates/template_loader.h"

namespace {

std::string scratch_file() {
    return "/tmp/tamlor-fuzz-template-" + std::to_string(getpid()) + ".set";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kMaxFile = 8192;
    if (size > kMaxFile) return 0;
    const std::string path = scratch_file();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    COLLECTING_REPORT report;
    TemplateLoader loader(path, report);
    std::remove(path.c_str());

    EVALUATION_ERRORS errors;
    int index = 0;
    for (auto& [name, tpl] : loader.by_name) {
        // Huge slot counts are refused by the loader; stay well below them.
        if (tpl.slots.size() > 64) continue;
        FSHAPE shape(tpl);
        for (int i = 0; i < shape.slot_count(); ++i)
            shape.set_point(i, 40.0 + 37 * i, 30.0 + 11 * i);
        PATH out(2);
        out.reset();
        errors.evaluate(shape, out, index++, name);
        if (out.items[out.count].code != ART_END) std::abort();
    }
    return 0;
}
