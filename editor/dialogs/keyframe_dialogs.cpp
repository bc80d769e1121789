/*
 * Builds the keyframe dialogs. FrameNumberDlg is a one-box frame-number prompt that AddDial and
 * CDelDlg configure through their texts and layout numbers. MoveDlg asks for two frame numbers,
 * and TrblDlg is a NoticeDlg with its message. The caller sets the public number fields first, and
 * each program-driven showing copies them into the boxes. accept writes the fields back only if
 * every box holds 0 to kLastFrame; otherwise the dialog stays open.
 */
#include "editor/dialogs/keyframe_dialogs.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/dialog_units.h"
#include "editor/dialogs/field_check.h"

namespace {

constexpr int kLastFrame = 65535;  // the highest frame number an author can enter
constexpr int kFrameBoxWidth = 30;
constexpr int kLabelGap = 8;

// The first box of a dialog gets the focus with its number selected, so that
// typing replaces it.
void show_number(QLineEdit& box, int number, bool first) {
    box.setText(QString::number(number));
    if (first) box.selectAll();
}

}  // namespace

FrameNumberDlg::FrameNumberDlg(const Texts& texts, const Layout& layout, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(texts.caption);
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    auto* row = new QHBoxLayout;
    row->setSpacing(units.x(kLabelGap));
    row->addWidget(
        field_label(texts.label, units, layout.label_width, layout.label_alignment, this), 1);
    box_ = digits_box(units, kFrameBoxWidth, this);
    row->addWidget(box_);
    outer->addLayout(row);
    outer->addLayout(ok_cancel_row(*this, push_button(texts.ok, units, this),
                                   push_button(texts.cancel, units, this), units,
                                   layout.button_gap));
    fix_dialog_size(*this, units, layout.width, layout.height);
}

void FrameNumberDlg::showEvent(QShowEvent* event) {
    // The box is refilled on every program-driven showing, so text left from an earlier refused or
    // cancelled run is replaced by the current number.
    if (!event->spontaneous()) show_number(*box_, number, true);
    QDialog::showEvent(event);
}

void FrameNumberDlg::accept() {
    // On a refused value, read_int has already shown its message and selected the box. Returning
    // without QDialog::accept keeps the dialog open with number unchanged.
    const auto value = read_int(*box_, 0, kLastFrame);
    if (!value) return;
    number = *value;
    QDialog::accept();
}

AddDial::AddDial(QWidget* parent)
    : FrameNumberDlg({tr("   Add Keyframe?"), tr("Add key number:"), tr("OK"), tr("Cancel")},
                     {135, 47, 70, Qt::AlignRight, 11}, parent) {}

CDelDlg::CDelDlg(QWidget* parent)
    : FrameNumberDlg({tr("   Delete Keyframe?"), tr("Delete key number:"), tr("OK"), tr("Cancel")},
                     {132, 47, 75, Qt::AlignLeft, 18}, parent) {}

MoveDlg::MoveDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("   Change Keyframe?"));
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    auto* row = new QHBoxLayout;
    row->setSpacing(units.x(kLabelGap));
    row->addWidget(field_label(tr("Move the frame:"), units, 69, Qt::AlignLeft, this), 1);
    from_box_ = digits_box(units, kFrameBoxWidth, this);
    row->addWidget(from_box_);
    row->addWidget(field_label(tr("on"), units, 8, Qt::AlignHCenter, this));
    to_box_ = digits_box(units, kFrameBoxWidth, this);
    row->addWidget(to_box_);
    outer->addLayout(row);
    outer->addLayout(ok_cancel_row(*this, push_button(tr("OK"), units, this),
                                   push_button(tr("Cancel"), units, this), units, 33));
    fix_dialog_size(*this, units, 173, 47);
}

void MoveDlg::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Only the from box gets its number selected, so typing first replaces the frame to move.
        show_number(*from_box_, from_frame, true);
        show_number(*to_box_, to_frame, false);
    }
    QDialog::showEvent(event);
}

void MoveDlg::accept() {
    const auto from = read_int(*from_box_, 0, kLastFrame);
    if (!from) return;
    // The boxes are checked in order, so when both are wrong only the from box is refused. Neither
    // field is written until both values are read.
    const auto to = read_int(*to_box_, 0, kLastFrame);
    if (!to) return;
    from_frame = *from;
    to_frame = *to;
    QDialog::accept();
}

TrblDlg::TrblDlg(QWidget* parent)
    : NoticeDlg(tr("   Invalid frame number"),
                tr("This frame is not, or you're trying to overwrite an existing frame"), tr("OK"),
                QString(), {300, 45, 210, 0}, parent) {}
