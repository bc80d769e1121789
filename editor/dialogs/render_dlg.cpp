#include "editor/dialogs/render_dlg.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "animation/frame_map.h"
#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/dialog_units.h"
#include "editor/dialogs/field_check.h"

namespace {

constexpr int kEndBoxWidth = 22;  // start and end, only shown
constexpr int kPartBoxWidth = 28;

// The number a partition box gives as the bound of the one before it: the
// value the dialog holds from its last OK, or the box's own number when the
// author has raised it since, so that raising it lifts the bound at once;
// 0 (no bound of its own) when either is unused.
unsigned bound_from(unsigned held, const QLineEdit& box) {
    bool ok = false;
    const unsigned typed = box.text().trimmed().toUInt(&ok);
    if (!ok) return held;
    if (held == 0 || typed == 0) return 0;
    return std::max(held, typed);
}

QLineEdit* frame_box(const DialogUnits& units, int width, bool read_only, QWidget* parent) {
    QLineEdit* box = digits_box(units, width, parent);
    box->setAlignment(Qt::AlignHCenter);
    box->setReadOnly(read_only);
    return box;
}

}  // namespace

RenderDlg::RenderDlg(const FRAME_MAP& frames, QWidget* parent) : QDialog(parent), frames_(frames) {
    setWindowTitle(tr("   The way to create the finished animation"));
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    outer->addWidget(new QLabel(tr("The path to the map and the mission briefing"), this));

    auto* path_row = new QHBoxLayout;
    path_row->setSpacing(units.x(5));
    path_box_ = text_box(units, 139, this);
    path_row->addWidget(path_box_, 1);
    browse_ = push_button(tr("Overview..."), units, this);
    browse_->setAutoDefault(false);
    connect(browse_, &QPushButton::clicked, this, &RenderDlg::browse);
    path_row->addWidget(browse_);
    outer->addLayout(path_row);

    auto* group = new QGroupBox(tr("Select up to three partitions briefing points"), this);
    auto* frames_row = new QHBoxLayout(group);
    frames_row->setSpacing(units.x(10));
    const int widths[5] = {kEndBoxWidth, kPartBoxWidth, kPartBoxWidth, kPartBoxWidth, kEndBoxWidth};
    for (int i = 0; i < 5; ++i) {
        const bool shown_only = i == 0 || i == 4;
        boxes_[i] = frame_box(units, widths[i], shown_only, group);
        if (i == 1 || i == 4) frames_row->addStretch();
        frames_row->addWidget(boxes_[i]);
    }
    outer->addWidget(group);

    outer->addLayout(ok_cancel_row(*this, push_button(tr("OK"), units, this),
                                   push_button(tr("Cancel"), units, this), units, 25));
    fix_dialog_size(*this, units, 208, 95);
}

void RenderDlg::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        end = static_cast<unsigned>(std::max(frames_.last_frame, 0));
        show_fields();
        path_box_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void RenderDlg::show_fields() {
    path_box_->setText(path);
    const unsigned values[5] = {start, part1, part2, part3, end};
    for (int i = 0; i < 5; ++i) boxes_[i]->setText(QString::number(values[i]));
}

// The partition boxes are checked in order, each against the ones before it
// as just read and the ones after it as bound_from gives them, so that they
// run 0 < part1 <= part2 <= part3 <= end as far as they are used.  Start and
// end are only shown: a box the author cannot change is never refused.
void RenderDlg::accept() {
    const unsigned above2 = bound_from(part2, *part2_box());
    const auto new_part1 = read_unsigned(*part1_box(), 0, above2 > 0 ? above2 : end);
    if (!new_part1) return;
    const unsigned above3 = bound_from(part3, *part3_box());
    const unsigned bound2 = *new_part1 == 0 ? 0 : above3 > 0 ? above3 : end;
    const auto new_part2 = read_unsigned(*part2_box(), 0, bound2);
    if (!new_part2) return;
    // Parts begin in order: each after the one before it.
    if (*new_part1 > 0 && *new_part2 != 0 && *new_part2 < *new_part1) {
        refuse(*part2_box(),
               tr("The second part cannot begin before the first one (frame %1).").arg(*new_part1));
        return;
    }
    const auto new_part3 = read_unsigned(*part3_box(), 0, *new_part2 > 0 ? end : 0);
    if (!new_part3) return;
    if (*new_part3 != 0 && *new_part3 < *new_part2) {
        refuse(*part3_box(),
               tr("The third part cannot begin before the second one (frame %1).").arg(*new_part2));
        return;
    }

    path = path_box_->text();
    part1 = *new_part1;
    part2 = *new_part2;
    part3 = *new_part3;
    QDialog::accept();
}

// The author picks a folder by saving a file named "briefing" into it; only
// the folder is taken.  The other boxes keep what is typed in them.
void RenderDlg::browse() {
    QFileDialog picker(this);
    picker.setAcceptMode(QFileDialog::AcceptSave);
    picker.setFileMode(QFileDialog::AnyFile);
    picker.setOption(QFileDialog::DontConfirmOverwrite);
    const QString current = path_box_->text().trimmed();
    if (!current.isEmpty() && QFileInfo(current).isDir()) picker.setDirectory(current);
    picker.selectFile(QStringLiteral("briefing"));
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty()) return;
    const QString chosen = picker.selectedFiles().constFirst();
    path_box_->setText(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
}
