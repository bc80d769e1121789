#include "editor/canvas_painter.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

// Beyond the canvas the view shows neither black (the canvas' own colour) nor
// anything of the game's picture.
const QColor kMarginColour(96, 96, 100);

}  // namespace

void draw_canvas(QPainter& painter, const IMAGE& picture, const VIEW_ZOOM& zoom, QSize view) {
    const CANVAS_PART part = zoom.visible_part();
    const double scale = zoom.scale();
    const QRectF target(part.x * scale - zoom.scroll_x(), part.y * scale - zoom.scroll_y(),
                        part.width * scale, part.height * scale);
    // Straight from the picture's bytes, without a copy.
    const QImage shown(picture.pixels.data(), picture.width, picture.height, picture.rowstride,
                       QImage::Format_BGR888);
    QImage reduced;
    // The screen pixels the canvas covers start at the view's corner; the
    // margin takes the rest, right of and below them.
    QPoint end(qFloor(target.right()), qFloor(target.bottom()));
    if (zoom.percent() < 100 && !shown.isNull()) {
        // Averaged over the pixels each screen pixel covers, not sampled.
        reduced = shown.scaled(qRound(target.width()), qRound(target.height()),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        end = QPoint(qRound(target.x()) + reduced.width(), qRound(target.y()) + reduced.height());
    }
    if (end.x() < view.width())
        painter.fillRect(QRect(end.x(), 0, view.width() - end.x(), view.height()), kMarginColour);
    if (end.y() < view.height())
        painter.fillRect(QRect(0, end.y(), end.x(), view.height() - end.y()), kMarginColour);
    if (shown.isNull()) return;
    if (zoom.percent() == 100) {
        painter.drawImage(QPoint(qRound(target.x()), qRound(target.y())), shown);
    } else if (zoom.percent() < 100) {
        painter.drawImage(QPoint(qRound(target.x()), qRound(target.y())), reduced);
    } else {
        // Each game pixel a sharp square: sampled, not smoothed.  The
        // screen's own 32-bit format takes the toolkit's fast scaling (the
        // part shown is small at a zoom above 100 %, so converting is cheap).
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, shown.convertToFormat(QImage::Format_RGB32));
    }
}
