#include "editor/message_box_report.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxReport::report(const REPORT_ITEM& item) {
    QMessageBox::warning(parent_, QApplication::applicationDisplayName(),
                         QString::fromStdString(item.format()));
}
