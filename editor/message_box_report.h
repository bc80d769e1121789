#pragma once

#include <QString>

#include "base/report.h"

class QWidget;

// Shows every report in a modal message box and waits for OK.
class MessageBoxReport : public REPORT {
  public:
    explicit MessageBoxReport(QWidget* parent = nullptr) : parent_(parent) {}
    void report(const REPORT_ITEM& item) override;
    using REPORT::report;

  private:
    QWidget* parent_;
};

// The report as a message box shows it: "file:line: text", with the batch
// driver's own messages in the language in use (the core writes English).
QString shown_text(const REPORT_ITEM& item);
