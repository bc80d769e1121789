/*
 * Reads numbers from line edits when a dialog is confirmed. Each reader returns the value, or
 * std::nullopt after refusing the box. Integers are parsed as long long and then checked by
 * in_range, so values beyond int or unsigned get the between message instead of overflowing.
 * refuse_with shows the message and yields an empty optional, so a refusal fits in one return
 * statement.
 */
#include "editor/dialogs/field_check.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include "base/number_text.h"

namespace {

template <class Number>
std::optional<Number> refuse_with(QLineEdit& box, const QString& message) {
    refuse(box, message);
    return std::nullopt;
}

template <class Number>
std::optional<Number> in_range(QLineEdit& box, long long value, Number low, Number high) {
    // Both bounds are widened to long long before comparing. With low 0 and high 65535, for
    // example, 70000 and -1 are refused, and the cast on return cannot wrap.
    if (value < static_cast<long long>(low) || value > static_cast<long long>(high))
        return refuse_with<Number>(
            box,
            QCoreApplication::translate("FieldCheck", "Please enter an integer between %1 and %2.")
                .arg(static_cast<long long>(low))
                .arg(static_cast<long long>(high)));
    return static_cast<Number>(value);
}

}  // namespace

QString shortest_number_text(double value) {
    return QString::fromStdString(number_text(value + 0.0));  // + 0.0: -0 becomes 0
}

void refuse(QLineEdit& box) {
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
}

void refuse(QLineEdit& box, const QString& message) {
    QMessageBox::warning(box.window(), QGuiApplication::applicationDisplayName(), message);
    refuse(box);
}

std::optional<int> read_int(QLineEdit& box, int low, int high) {
    bool ok = false;
    // Surrounding spaces are trimmed first. Text that toLongLong cannot read, empty text included,
    // gets the plain integer message.
    const long long value = box.text().trimmed().toLongLong(&ok);
    if (!ok)
        return refuse_with<int>(
            box, QCoreApplication::translate("FieldCheck", "Please enter an integer."));
    return in_range(box, value, low, high);
}

std::optional<unsigned> read_unsigned(QLineEdit& box, unsigned low, unsigned high) {
    const QString text = box.text().trimmed();
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    // A leading minus is refused even for "-0", which toLongLong reads as zero.
    if (!ok || text.startsWith(u'-'))
        return refuse_with<unsigned>(
            box, QCoreApplication::translate("FieldCheck", "Please enter a positive integer."));
    return in_range(box, value, low, high);
}

std::optional<double> read_double(QLineEdit& box, double low, double high) {
    // The C locale reads only a dot as the decimal point, whatever the desktop's language.
    QLocale c_locale = QLocale::c();
    c_locale.setNumberOptions(QLocale::RejectGroupSeparator);  // "1,5" is no number
    bool ok = false;
    const double value = c_locale.toDouble(box.text().trimmed(), &ok);
    if (!ok)
        return refuse_with<double>(
            box, QCoreApplication::translate("FieldCheck", "Please enter a number."));
    // Written so that a NaN is refused too.
    if (!(value >= low && value <= high))
        return refuse_with<double>(
            box,
            QCoreApplication::translate("FieldCheck", "Please enter a number between %1 and %2.")
                .arg(shortest_number_text(low), shortest_number_text(high)));
    return value;
}
