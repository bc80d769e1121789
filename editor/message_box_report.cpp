/*
 * Turns report items into warning message boxes. report shows one item in a box of its own;
 * report_all gathers the items of one piece of work into a single box, whose text problems_text
 * builds from shown_text lines, and adds the full list as details when some lines were left out.
 * Each box is modal and returns only once it is closed.
 */
#include "editor/message_box_report.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>

#include "editor/message_translation.h"

QString shown_text(const REPORT_ITEM& item) {
    // format() runs on a copy whose text is cleared, so it gives only the location, and the
    // translated message takes the place of the core's untranslated text.
    REPORT_ITEM where = item;
    where.text.clear();
    return QString::fromStdString(where.format()) + translated_message(item.message);
}

QString problems_text(const std::vector<REPORT_ITEM>& items) {
    const int count = static_cast<int>(items.size());
    // One problem has a box of its own, so the count is never 1.
    QString text = QCoreApplication::translate("MessageBoxReport", "%n problems:", "", count);
    // With 25 items, 20 lines are listed and the tail reads "... and 5 more (see the details).".
    const int listed = std::min(count, MessageBoxReport::kListedProblems);
    for (int i = 0; i < listed; ++i) text += '\n' + shown_text(items[static_cast<size_t>(i)]);
    if (count > listed)
        text += '\n' + QCoreApplication::translate("MessageBoxReport",
                                                   "... and %n more (see the details).", "",
                                                   count - listed);
    return text;
}

void MessageBoxReport::report(const REPORT_ITEM& item) {
    QMessageBox::warning(parent_, QApplication::applicationDisplayName(), shown_text(item));
}

void MessageBoxReport::report_all(const std::vector<REPORT_ITEM>& items) {
    if (items.empty()) return;
    // A single item gets the same box that report shows, so problems_text is never asked to count
    // 1 from here.
    if (items.size() == 1) return report(items.front());
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    problems_text(items), QMessageBox::Ok, parent_);
    // With kListedProblems items or fewer, the box text already holds them all and no details are
    // added.
    if (items.size() > static_cast<size_t>(kListedProblems)) {
        QString details;
        for (const REPORT_ITEM& item : items) details += shown_text(item) + '\n';
        box.setDetailedText(details);
    }
    box.exec();
}
