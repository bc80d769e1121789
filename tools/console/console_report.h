#pragma once

#include <string>

#include "base/report.h"

// The command-line programs' sink: each problem on a line of its own on
// standard error, as REPORT_ITEM::format() makes it.  Standard output is
// flushed first, so progress and problems keep their order on a terminal.
class STDERR_REPORT : public REPORT {
  public:
    // unnamed_prefix goes before a problem that names no file (a program's
    // name, "tamlor-preview: "), so the line still says where it comes from.
    explicit STDERR_REPORT(std::string unnamed_prefix = {})
        : unnamed_prefix_(std::move(unnamed_prefix)) {}
    void report(const REPORT_ITEM& item) override;
    using REPORT::report;

  private:
    std::string unnamed_prefix_;
};

// Wrong arguments: "COMMAND: why", the usage line, and where the help is
// ("'COMMAND --help' explains" and what, if given); returns exit status 2.
int usage_error(const std::string& command, const std::string& why, const char* usage,
                const char* explains_what = "");
