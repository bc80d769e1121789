/*
 * Keeps one process-wide Report; passing null restores a sink that drops every item, so
 * process_report always has a target.
 */
#include "geometry/report.h"

namespace {

class DiscardingReport : public Report {
  public:
    void report(const REPORT_ITEM&) override {}
    using Report::report;
};

DiscardingReport discard;
Report* current = &discard;

}  // namespace

Report& process_report() {
    return *current;
}

void set_process_report(Report* sink) {
    current = sink ? sink : &discard;
}
