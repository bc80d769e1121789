/*
 * Adds two permanent labels to the status bar and keeps them current from the view's signals.
 * cursor_moved writes the canvas position, with as many decimals as the zoom's grid needs, and
 * cursor_left clears it. zoom_changed rewrites the zoom percentage.
 */
#include "editor/view_status.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <cmath>

#include "editor/child_view.h"

namespace {

// As many decimals as the zoom places points to (a quarter pixel: 2).
QString coordinate(double value, double grid) {
    // The step is halved in size each round until it reaches a whole pixel. A grid of 0.25 gives
    // 0.5 and then 1, which is 2 decimals. The count is capped at 3, and a grid of 1 or more gives
    // 0. The number is formatted in the default locale.
    int decimals = 0;
    for (double step = grid; step < 1 && decimals < 3; step *= 2) ++decimals;
    return QLocale().toString(value, 'f', decimals);
}

QString zoom_text(const CChildView& view) {
    return QCoreApplication::translate("ViewStatus", "Zoom %1 %").arg(view.model().zoom.percent());
}

}  // namespace

void add_view_status_panes(QStatusBar& bar, CChildView& view) {
    // Both labels are children of the status bar, which owns them.
    auto* position = new QLabel(&bar);
    auto* zoom = new QLabel(zoom_text(view), &bar);
    position->setObjectName("cursor_position");
    zoom->setObjectName("zoom");
    // Wide enough for a position on a large map, so the panes do not jump.
    position->setMinimumWidth(
        position->fontMetrics().horizontalAdvance("x 00000.000  y 00000.000"));
    position->setAlignment(Qt::AlignCenter);
    bar.addPermanentWidget(position);
    bar.addPermanentWidget(zoom);
    QObject::connect(&view, &CChildView::cursor_moved, position,
                     [position, &view](double x, double y) {
                         // The grid is read at each move, so the decimals follow the current zoom.
                         const double grid = view.model().zoom.grid();
                         position->setText(QCoreApplication::translate("ViewStatus", "x %1  y %2")
                                               .arg(coordinate(x, grid), coordinate(y, grid)));
                     });
    QObject::connect(&view, &CChildView::cursor_left, position, [position] { position->clear(); });
    // The zoom label is given its text once at creation and rewritten on each zoom change.
    QObject::connect(&view, &CChildView::zoom_changed, zoom,
                     [zoom, &view] { zoom->setText(zoom_text(view)); });
}
