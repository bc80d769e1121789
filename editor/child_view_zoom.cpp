// The view's zoom, scrolling and onion skin: the commands and the mouse
// wheel (the middle button's pan is with the other mouse events in
// child_view.cpp, the drawing in canvas_painter.cpp).
#include <QApplication>
#include <QResizeEvent>
#include <QWheelEvent>

#include "editor/child_view.h"
#include "editor/logic/command_ids.h"
#include "editor/view_scroller.h"

namespace {

constexpr int kWheelNotch = 120;      // one step of a common mouse wheel, in 1/8 degrees
constexpr int kWheelLinePixels = 16;  // screen pixels a wheel line scrolls

}  // namespace

void CChildView::register_view_commands() {
    handlers_[ID_VIEW_ZOOM_IN] = [this] {
        zoom_moved(model_.zoom.zoom_in(width() / 2, height() / 2));
    };
    handlers_[ID_VIEW_ZOOM_OUT] = [this] {
        zoom_moved(model_.zoom.zoom_out(width() / 2, height() / 2));
    };
    handlers_[ID_VIEW_ACTUAL_SIZE] = [this] { set_zoom_step(VIEW_ZOOM::kActualSize); };
    handlers_[ID_VIEW_FIT_TO_WINDOW] = [this] {
        const QSize area = window_area();
        model_.zoom.fit(area.width(), area.height());
        zoom_moved(true);
    };
    handlers_[ID_VIEW_ONION_SKIN] = [this] {
        model_.onion_skin = !model_.onion_skin;
        update();
    };
}

void CChildView::zoom_moved(bool changed) {
    if (!changed) return;
    update();
    Q_EMIT zoom_changed();
}

void CChildView::set_zoom_step(int step) {
    zoom_moved(model_.zoom.set_step(step, width() / 2, height() / 2));
}

void CChildView::scroll_view_to(int x, int y) {
    zoom_moved(model_.zoom.scroll_to(x, y));
}

QSize CChildView::window_area() const {
    if (auto* scroller = qobject_cast<ViewScroller*>(parentWidget())) return scroller->size();
    return size();
}

void CChildView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    model_.zoom.set_view_size(width(), height());
    place_param_bars();
}

void CChildView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Q_EMIT cursor_left();
}

void CChildView::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->modifiers() & Qt::ControlModifier) {
        // About the mouse, a step per notch; finer wheels add up to one.
        wheel_turn_ += event->angleDelta().y();
        bool changed = false;
        for (; wheel_turn_ >= kWheelNotch; wheel_turn_ -= kWheelNotch)
            changed |= model_.zoom.zoom_in(at.x(), at.y());
        for (; wheel_turn_ <= -kWheelNotch; wheel_turn_ += kWheelNotch)
            changed |= model_.zoom.zoom_out(at.x(), at.y());
        zoom_moved(changed);
        event->accept();
        return;
    }
    QPoint way = event->pixelDelta();
    if (way.isNull())
        way =
            event->angleDelta() * QApplication::wheelScrollLines() * kWheelLinePixels / kWheelNotch;
    if ((event->modifiers() & Qt::ShiftModifier) && way.x() == 0) way = QPoint(way.y(), 0);
    scroll_view_to(model_.zoom.scroll_x() - way.x(), model_.zoom.scroll_y() - way.y());
    event->accept();
}
