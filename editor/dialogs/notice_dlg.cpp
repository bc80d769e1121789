/*
 * Builds a message dialog sized in dialog units from its font: the text in a centred label of
 * fixed width above an OK row, with the caption, texts and sizes from the caller; text() reads the
 * label back.
 */
#include "editor/dialogs/notice_dlg.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/dialog_units.h"

NoticeDlg::NoticeDlg(const QString& caption, const QString& text, const QString& ok_text,
                     const QString& cancel_text, const Layout& layout, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    const DialogUnits units(font());
    QBoxLayout* outer = dialog_layout(*this, units);
    text_ = field_label(text, units, layout.text_width, Qt::AlignHCenter, this);
    outer->addWidget(text_);
    // An empty cancel text gives no Cancel button.
    QPushButton* cancel = cancel_text.isEmpty() ? nullptr : push_button(cancel_text, units, this);
    outer->addLayout(
        ok_cancel_row(*this, push_button(ok_text, units, this), cancel, units, layout.button_gap));
    fix_dialog_size(*this, units, layout.width, layout.height);
}

QString NoticeDlg::text() const {
    return text_->text();
}
