/*
 * Reports go to a process-wide sink that drops every item until set_process_report installs
 * another; passing null restores the dropping sink.
 */
#include "base/report.h"

namespace {

class DISCARDING_REPORT : public REPORT {
  public:
    void report(const REPORT_ITEM&) override {}
    using REPORT::report;
};

DISCARDING_REPORT discard;
REPORT* current = &discard;

}  // namespace

REPORT& process_report() {
    return *current;
}

void set_process_report(REPORT* sink) {
    current = sink ? sink : &discard;
}
