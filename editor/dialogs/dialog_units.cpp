#include "editor/dialogs/dialog_units.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLayout>
#include <algorithm>

namespace {

// Measured the way dialog layouts have always been: over the 52 letters,
// rounded to the nearest pixel.
int average_char_width(const QFontMetrics& metrics) {
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (alphabet / 26 + 1) / 2;
}

// Room the title bar takes besides the caption: icon, close box and borders,
// in caption heights.
constexpr int kTitleBarExtraHeights = 4;

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    base_x_ = std::max(1, average_char_width(metrics));
    base_y_ = std::max(1, metrics.height());
}

int DialogUnits::x(int units) const {
    return (units * base_x_ + 2) / 4;
}

int DialogUnits::y(int units) const {
    return (units * base_y_ + 4) / 8;
}

void fix_dialog_size(QDialog& dialog, const DialogUnits& units, int width, int height) {
    QSize size(units.x(width), units.y(height));
    if (dialog.layout()) size = size.expandedTo(dialog.layout()->totalSizeHint());
    const QFontMetrics metrics(dialog.font());
    const int caption =
        metrics.horizontalAdvance(dialog.windowTitle()) + kTitleBarExtraHeights * metrics.height();
    size.setWidth(std::max(size.width(), caption));
    dialog.setFixedSize(size);
}
