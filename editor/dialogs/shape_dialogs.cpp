/*
 * Builds the dialogs of the shape commands. AddShpDlg refills its list from names on each opening
 * and keeps the chosen index on OK; DelShpDlg is a NoticeDlg with fixed texts. ShapeValueDlg
 * carries the shared flow for one edit box: on opening it shows value_text selected, and on OK it
 * closes only when take_value accepts the box. WidthDlg and AlphaDlg set box_ in their
 * constructors and supply the text and the bounded read.
 */
#include "editor/dialogs/shape_dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/dialog_units.h"
#include "editor/dialogs/field_check.h"

namespace {

constexpr int kMaxWidth = 32;  // the widest stroke offered
constexpr int kListRows = 16;  // the dropped list is about 143 units tall
constexpr int kLabelGap = 4;

QHBoxLayout* field_row(const DialogUnits& units) {
    auto* row = new QHBoxLayout;
    row->setSpacing(units.x(kLabelGap));
    return row;
}

}  // namespace

AddShpDlg::AddShpDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("   Create the shape"));
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    QHBoxLayout* row = field_row(units);
    row->addWidget(
        field_label(tr("Create the shape of the primitive:"), units, 108, Qt::AlignLeft, this));
    list_ = new QComboBox(this);
    list_->setEditable(false);
    list_->setMaxVisibleItems(kListRows);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list_->setMinimumWidth(units.x(103));
    row->addWidget(list_, 1);
    outer->addLayout(row);
    outer->addLayout(ok_cancel_row(*this, push_button(tr("OK"), units, this),
                                   push_button(tr("Cancel"), units, this), units, 74));
    fix_dialog_size(*this, units, 227, 47);
}

void AddShpDlg::showEvent(QShowEvent* event) {
    // Only shows the program asks for, such as exec(), refill the list; a spontaneous show from
    // the window system keeps the author's choice.
    if (!event->spontaneous()) {
        list_->clear();
        for (const std::string& name : names) list_->addItem(QString::fromStdString(name));
        // With no names nothing is current, so OK leaves chosen at -1.
        list_->setCurrentIndex(names.empty() ? -1 : 0);
        // The names are only known now; let the dialog widen for a long one.
        layout()->activate();
        // The layout is activated first so that its size hint counts the new items; the max lets
        // the dialog widen but never shrink below its set size.
        setFixedWidth(std::max(width(), layout()->totalSizeHint().width()));
    }
    QDialog::showEvent(event);
}

void AddShpDlg::accept() {
    chosen = list_->currentIndex();
    QDialog::accept();
}

DelShpDlg::DelShpDlg(QWidget* parent)
    : NoticeDlg(tr("   Remove shape"), tr("Are you sure you want to delete this figure?"), tr("OK"),
                tr("Cancel"), {190, 45, 147, 20}, parent) {}

void ShapeValueDlg::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Refilled on every opening, so an entry refused or cancelled last time is replaced by the
        // stored value.
        box_->setText(value_text());
        box_->selectAll();
    }
    QDialog::showEvent(event);
}

void ShapeValueDlg::accept() {
    // A refused box keeps the dialog open, and the field keeps its old value.
    if (take_value()) QDialog::accept();
}

WidthDlg::WidthDlg(int width, QWidget* parent) : ShapeValueDlg(parent), width(width) {
    setWindowTitle(tr("   Select the thickness of the figure"));
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    QHBoxLayout* row = field_row(units);
    auto* label = new QVBoxLayout;
    label->setSpacing(0);
    label->addWidget(
        field_label(tr("Select the thickness figures:"), units, 94, Qt::AlignLeft, this));
    // A translation may word the label in two texts, one line each; the second
    // is empty, and hidden, where the label is one line.
    //: Second line of "Select the thickness figures:"; left empty where the
    //: label takes one line.
    const char* const second_line = QT_TR_NOOP("(thickness label, second line)");
    const QString second_text = tr(second_line);
    QLabel* second =
        field_label(second_text == QLatin1String(second_line) ? QString() : second_text, units, 94,
                    Qt::AlignLeft, this);
    second->setVisible(!second->text().isEmpty());
    label->addWidget(second);
    row->addLayout(label, 1);
    box_ = digits_box(units, 40, this);
    row->addWidget(box_);
    outer->addLayout(row);
    outer->addLayout(ok_cancel_row(*this, push_button(tr("Ok"), units, this),
                                   push_button(tr("Cancel"), units, this), units, 16));
    fix_dialog_size(*this, units, 150, 45);
}

QString WidthDlg::value_text() const {
    return QString::number(width);
}

bool WidthDlg::take_value() {
    // width changes only when the box reads as a value from 0 to kMaxWidth.
    const auto value = read_int(*box_, 0, kMaxWidth);
    if (value) width = *value;
    return value.has_value();
}

AlphaDlg::AlphaDlg(double alpha, QWidget* parent) : ShapeValueDlg(parent), alpha(alpha) {
    setWindowTitle(tr("  Installation transparency"));
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    QHBoxLayout* row = field_row(units);
    row->addWidget(field_label(tr("Transparency"), units, 52, Qt::AlignRight, this), 1);
    box_ = text_box(units, 40, this);  // any characters: a decimal point must be typable
    // Keeps the box at 40 units, while the label takes the row's spare width.
    box_->setMaximumWidth(units.x(40));
    row->addWidget(box_);
    outer->addLayout(row);
    outer->addLayout(ok_cancel_row(*this, push_button(tr("Ok"), units, this, 40),
                                   push_button(tr("Cancel"), units, this, 40), units, 16));
    fix_dialog_size(*this, units, 110, 47);
}

QString AlphaDlg::value_text() const {
    return shortest_number_text(alpha);
}

bool AlphaDlg::take_value() {
    // alpha changes only when the box reads as a number from 0.0 to 1.0.
    const auto value = read_double(*box_, 0.0, 1.0);
    if (value) alpha = *value;
    return value.has_value();
}
