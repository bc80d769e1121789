/*
 * Splits reports into message groups: a report without a line gets a group alone, and reports with
 * lines that follow one another share one.
 */
#include "editor/logic/startup_reports.h"

std::vector<std::vector<REPORT_ITEM>> startup_message_groups(
    const std::vector<REPORT_ITEM>& items) {
    std::vector<std::vector<REPORT_ITEM>> groups;
    bool listing = false;  // the last group lists problems with lines
    for (const REPORT_ITEM& item : items) {
        const bool has_line = item.line > 0;
        if (!has_line || !listing) groups.emplace_back();
        groups.back().push_back(item);
        listing = has_line;
    }
    return groups;
}
