#pragma once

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
