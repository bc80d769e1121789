/*
 * Builds the modeless keyframe editor and keeps it in step with a KEY_EDITOR state that show_state
 * receives. The controls only report: frame box edits go out as frame_typed, and the three buttons
 * emit command with their ids. The slider and boxes are exposed through getters for outside
 * connections. Enter is caught and accepted, which hides the dialog. Program-driven show and hide
 * events report the dialog's visibility through shown_changed.
 */
#include "editor/dialogs/edit_dlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/dialog_units.h"
#include "editor/dialogs/keyframe_slider.h"
#include "editor/logic/command_ids.h"
#include "editor/logic/key_editor.h"

namespace {

// The ids are in the same order as the texts Add, Delete and Move, so index i links a button to
// its id both ways: the constructor emits kButtonIds[i], and button() searches this array.
constexpr int kButtonIds[3] = {ID_ANIMATION_ADD_KEYFRAME, ID_ANIMATION_DELETE_KEYFRAME,
                               ID_ANIMATION_EDIT_KEYFRAME};
constexpr int kSliderHeight = 20;

}  // namespace

EditDlg::EditDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("   Editing keyframes"));
    setAttribute(Qt::WA_ShowWithoutActivating);  // the main window keeps the keys
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    outer->setContentsMargins(units.x(3), units.y(2), units.x(3), units.y(4));
    outer->setSpacing(units.y(1));

    auto* title = new QLabel(tr("List of staff"), this);
    title->setAlignment(Qt::AlignHCenter);
    outer->addWidget(title);
    slider_ = new KeyframeSlider(this);
    slider_->setMinimumHeight(units.y(kSliderHeight));
    outer->addWidget(slider_);

    auto* row = new QHBoxLayout;
    row->setSpacing(units.x(5));
    row->addWidget(field_label(tr("Current frame:"), units, 65, Qt::AlignRight, this));
    frame_box_ = digits_box(units, 40, this);
    frame_box_->setMaxLength(9);
    connect(frame_box_, &QLineEdit::textEdited, this, &EditDlg::frame_typed);
    row->addWidget(frame_box_);
    key_box_ = new QCheckBox(tr("Key"), this);
    key_box_->setMinimumWidth(units.x(45));
    // It shows whether the frame is a keyframe; clicking it changes nothing.
    key_box_->setFocusPolicy(Qt::NoFocus);
    // A click first toggles the box, then this restores is_key_, so what the box shows changes
    // only through show_state.
    connect(key_box_, &QCheckBox::clicked, this, [this] { key_box_->setChecked(is_key_); });
    row->addWidget(key_box_);
    const QString texts[3] = {tr("&Add"), tr("&Delete"), tr("&Move")};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = push_button(texts[i], units, this);
        buttons_[i]->setAutoDefault(false);  // Enter hides the dialog instead
        const int id = kButtonIds[i];
        connect(buttons_[i], &QPushButton::clicked, this, [this, id] { Q_EMIT command(id); });
        row->addWidget(buttons_[i]);
    }
    outer->addLayout(row);
    fix_dialog_size(*this, units, 335, 55);
}

QPushButton* EditDlg::button(int id) const {
    for (int i = 0; i < 3; ++i)
        if (kButtonIds[i] == id) return buttons_[i];
    return nullptr;
}

void EditDlg::show_state(const KEY_EDITOR& state) {
    // Blocks the slider's signals for the rest of the call, so setting its range and value is not
    // reported back as an edit. The frame box needs no blocker because it reports only textEdited,
    // which setText does not raise.
    const QSignalBlocker quiet_slider(slider_);
    slider_->setEnabled(state.enabled);
    frame_box_->setEnabled(state.enabled);
    slider_->setRange(state.minimum, state.maximum);
    slider_->setValue(state.thumb);
    // Ticks and text are replaced only when they differ, so an unchanged frame box keeps its
    // cursor and selection while the author types.
    if (slider_->ticks() != state.ticks) slider_->set_ticks(state.ticks);
    const QString text = QString::fromStdString(state.frame_text);
    if (frame_box_->text() != text) frame_box_->setText(text);
    is_key_ = state.is_key;
    key_box_->setChecked(is_key_);
}

void EditDlg::keyPressEvent(QKeyEvent* event) {
    // Enter hides the dialog even though no button is its default.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void EditDlg::showEvent(QShowEvent* event) {
    if (!placed_ && parentWidget()) {  // centred over the main window the first time
        const QWidget* owner = parentWidget()->window();
        // Moves the dialog's centre onto the centre of the main window's frame. placed_ then
        // leaves later showings wherever the author moved the dialog.
        move(owner->geometry().center() - rect().center());
        placed_ = true;
    }
    QDialog::showEvent(event);
    // Only showings the program causes are reported; spontaneous ones from the window system, such
    // as restoring from minimised, are not.
    if (!event->spontaneous()) Q_EMIT shown_changed(true);
}

void EditDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) Q_EMIT shown_changed(false);
}
