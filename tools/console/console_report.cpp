/*
 * Writes report items and argument errors to standard error, flushing standard output first so the
 * two streams keep their order.
 */
#include "tools/console/console_report.h"

#include <cstdio>

void STDERR_REPORT::report(const REPORT_ITEM& item) {
    std::fflush(stdout);
    // The prefix is added only for items that name no file, since format() otherwise already
    // starts with the file.
    const std::string prefix = item.file.empty() ? unnamed_prefix_ : std::string();
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), item.format().c_str());
    std::fflush(stderr);
}

int usage_error(const std::string& command, const std::string& why, const char* usage,
                const char* explains_what) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n%s'%s --help' explains%s%s.\n", command.c_str(), why.c_str(),
                 usage, command.c_str(), *explains_what ? " " : "", explains_what);
    return 2;
}
