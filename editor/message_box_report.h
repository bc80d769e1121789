#pragma once

#include <QString>

#include "base/report.h"

class QWidget;

// Shows every report in a modal message box and waits for OK; the problems
// of one piece of work share one box.
class MessageBoxReport : public REPORT {
  public:
    // A box lists this many problems and counts the rest: one line each, so
    // that its buttons stay on a screen; "Show details" holds them all.
    static constexpr int kListedProblems = 20;

    explicit MessageBoxReport(QWidget* parent = nullptr) : parent_(parent) {}
    void report(const REPORT_ITEM& item) override;
    void report_all(const std::vector<REPORT_ITEM>& items) override;
    using REPORT::report;

  private:
    QWidget* parent_;
};

// The report as a message box shows it: "file:line: text", the text in the
// language in use.
QString shown_text(const REPORT_ITEM& item);

// The text of one box for several problems: how many, the first
// kListedProblems, and how many more the details hold.
QString problems_text(const std::vector<REPORT_ITEM>& items);
