// Reads arbitrary bytes as the string file strlng.ini.  Reading must never
// crash, and every entry comes out as the reader promises: a key without
// blanks, a text without blanks around it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/report.h"
#include "fuzz_target.h"
#include "templates/strlng.h"

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path =
        write_scratch_file("strlng.ini", {reinterpret_cast<const char*>(data), size});
    if (path.empty()) return 0;
    COLLECTING_REPORT report;
    STRLNG strings(path, report);
    std::remove(path.c_str());
    if (!report.items.empty()) std::abort();  // the file was there to read
    for (const auto& [key, text] : strings.table) {
        if (key.find_first_of(" \t") != std::string::npos) std::abort();
        if (!text.empty() && (blank(text.front()) || blank(text.back()))) std::abort();
    }
    // A key the file lacks is added on lookup; the fuzzer may well have
    // written this one into the file.
    const std::string absent = "ID_NOT_IN_ANY_FILE_\x01";
    const std::size_t entries = strings.table.size();
    const bool had = strings.table.count(absent) != 0;
    strings.lookup(absent);
    if (strings.table.size() != entries + (had ? 0 : 1)) std::abort();
    return 0;
}
