#pragma once

#include <QFont>

class QDialog;

// The measure the dialog layouts are drawn in: a quarter of the font's average
// character width across and an eighth of its height down, so a layout keeps
// its proportions whatever font the desktop uses.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);
    int x(int units) const;  // pixels across
    int y(int units) const;  // pixels down

  private:
    int base_x_;
    int base_y_;
};

// Fixes the dialog at its designed size, or larger where its texts (caption
// included) need more room, as they may in other languages.
void fix_dialog_size(QDialog& dialog, const DialogUnits& units, int width, int height);
