#pragma once

#include <QString>

class DialogUnits;
class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Pieces the small dialogs are built from, measured in dialog units.

// An edit box of the given width that takes only the digits 0-9 from the keyboard.
QLineEdit* digits_box(const DialogUnits& units, int width, QWidget* parent);
// An edit box of the given width that takes any text.
QLineEdit* text_box(const DialogUnits& units, int width, QWidget* parent);
// A text that is at least the given width and as tall as an edit box.
QLabel* field_label(const QString& text, const DialogUnits& units, int width,
                    Qt::Alignment alignment, QWidget* parent);
// A push button of the usual 50 x 14, wider when its text needs it.
QPushButton* push_button(const QString& text, const DialogUnits& units, QWidget* parent,
                         int width = 50);

// The dialog's outer layout with the usual 7-unit margins.
QBoxLayout* dialog_layout(QDialog& dialog, const DialogUnits& units);
// The centred row of OK and Cancel that confirm and cancel the dialog; ok is
// the default button.
QHBoxLayout* ok_cancel_row(QDialog& dialog, QPushButton* ok, QPushButton* cancel,
                           const DialogUnits& units, int gap);
