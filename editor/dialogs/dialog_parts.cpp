/*
 * Builds the standard controls and layouts the small dialogs share, each sized in dialog units
 * from the caller's DialogUnits so they scale with the font. Widgets are created under the given
 * parent, which owns them. The layouts are returned for the caller to fill or nest. digits_box
 * builds on text_box, and ok_cancel_row connects its buttons to the dialog's accept and reject
 * slots.
 */
#include "editor/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "editor/dialogs/dialog_units.h"

namespace {

constexpr int kControlHeight = 14;  // edit boxes and buttons
constexpr int kMargin = 7;
constexpr int kRowGap = 5;
constexpr int kTextMargin = 2;  // pixels an edit box keeps between its frame and its text

}  // namespace

QLineEdit* text_box(const DialogUnits& units, int width, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMinimumSize(units.x(width), units.y(kControlHeight));
    return box;
}

QLineEdit* digits_box(const DialogUnits& units, int width, QWidget* parent) {
    QLineEdit* box = text_box(units, width, parent);
    // The pattern accepts any run of digits, including none, so an empty box is allowed while
    // typing; read_int refuses it only when the dialog is confirmed.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(digits, box));
    // Never so narrow that a five-digit frame number scrolls out of sight.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QFontMetrics metrics(box->font());
    // The text area is the width of "00000" plus kTextMargin on each side; sizeFromContents then
    // grows it by the style's frame to a full edit box width.
    const QSize five_digits(metrics.horizontalAdvance(QStringLiteral("00000")) + 2 * kTextMargin,
                            metrics.height());
    const int least =
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, five_digits, box).width();
    // Unlike the minimum in text_box, a fixed width stops the box growing with its row. With a
    // small font the requested width wins; with a large one the five-digit width does.
    box->setFixedWidth(std::max(units.x(width), least));
    return box;
}

QLabel* field_label(const QString& text, const DialogUnits& units, int width,
                    Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Vertical centring is always added, so the text lines up with an edit box of the same height
    // beside it.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMinimumSize(units.x(width), units.y(kControlHeight));
    return label;
}

QPushButton* push_button(const QString& text, const DialogUnits& units, QWidget* parent,
                         int width) {
    auto* button = new QPushButton(text, parent);
    button->setMinimumSize(units.x(width), units.y(kControlHeight));
    return button;
}

QBoxLayout* dialog_layout(QDialog& dialog, const DialogUnits& units) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(units.x(kMargin), units.y(kMargin), units.x(kMargin),
                               units.y(kMargin));
    layout->setSpacing(units.y(kRowGap));
    return layout;
}

QHBoxLayout* ok_cancel_row(QDialog& dialog, QPushButton* ok, QPushButton* cancel,
                           const DialogUnits& units, int gap) {
    // The default button confirms on Enter. A null cancel gives a row with OK alone, and the
    // stretches on both sides keep the buttons centred.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->setSpacing(units.x(gap));
    row->addStretch();
    row->addWidget(ok);
    if (cancel) {
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        row->addWidget(cancel);
    }
    row->addStretch();
    return row;
}
