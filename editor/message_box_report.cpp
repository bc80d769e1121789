#include "editor/message_box_report.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>

#include "editor/string_table.h"

namespace {

// The text in the language in use when it is the string table's message
// with its "%s" filled in.
QString translated(const QString& text, int id) {
    const QString source = QString::fromUtf8(string_source(id));
    const qsizetype at = source.indexOf(QLatin1String("%s"));
    const QString before = source.left(at);
    const QString after = source.mid(at + 2);
    if (text.size() < before.size() + after.size() || !text.startsWith(before) ||
        !text.endsWith(after))
        return QString();
    const QString argument = text.mid(before.size(), text.size() - before.size() - after.size());
    const QString message = load_string(id);
    const qsizetype slot = message.indexOf(QLatin1String("%s"));
    if (slot < 0) return message;
    return message.left(slot) + argument + message.mid(slot + 2);
}

}  // namespace

QString shown_text(const REPORT_ITEM& item) {
    QString text = QString::fromStdString(item.text);
    for (int id : {IDS_CANNOT_OPEN_FILE, IDS_BAD_BATCH_LINE}) {
        const QString message = translated(text, id);
        if (!message.isEmpty()) {
            text = message;
            break;
        }
    }
    REPORT_ITEM shown = item;
    shown.text.clear();
    return QString::fromStdString(shown.format()) + text;
}

QString problems_text(const std::vector<REPORT_ITEM>& items) {
    const int count = static_cast<int>(items.size());
    // One problem has a box of its own, so the count is never 1.
    QString text = QCoreApplication::translate("MessageBoxReport", "%n problems:", "", count);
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
    if (items.size() == 1) return report(items.front());
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    problems_text(items), QMessageBox::Ok, parent_);
    if (items.size() > static_cast<size_t>(kListedProblems)) {
        QString details;
        for (const REPORT_ITEM& item : items) details += shown_text(item) + '\n';
        box.setDetailedText(details);
    }
    box.exec();
}
