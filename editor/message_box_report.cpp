#include "editor/message_box_report.h"

#include <QApplication>
#include <QMessageBox>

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

void MessageBoxReport::report(const REPORT_ITEM& item) {
    QMessageBox::warning(parent_, QApplication::applicationDisplayName(), shown_text(item));
}
