/*
 * Lays out the editing view with a horizontal bar below it and a vertical bar to its right, and
 * keeps the bars and the view's zoom in step. Moving a bar scrolls the view through
 * scroll_view_to. A resize or a zoom change runs lay_out again, which decides which bars are
 * needed, hands the rest of the window to the view and reloads each bar's range, page and thumb
 * from the zoom.
 */
#include "editor/view_scroller.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include "editor/child_view.h"

namespace {

constexpr int kArrowStep = 20;  // screen pixels per click on a bar's arrow

}  // namespace

ViewScroller::ViewScroller(CChildView* view, QWidget* parent)
    : QWidget(parent),
      view_(view),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
    // The view becomes a child of the scroller and is placed by lay_out from then on.
    view_->setParent(this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setFocusPolicy(Qt::NoFocus);  // keys stay with the view
        bar->setSingleStep(kArrowStep);
        bar->hide();
    }
    // The corner between two bars shows the window's colour.
    setAutoFillBackground(true);
    // Each bar moves only its own axis and takes the other axis's position from the zoom.
    connect(horizontal_, &QScrollBar::valueChanged, this,
            [this](int x) { view_->scroll_view_to(x, view_->model().zoom.scroll_y()); });
    connect(vertical_, &QScrollBar::valueChanged, this,
            [this](int y) { view_->scroll_view_to(view_->model().zoom.scroll_x(), y); });
    connect(view_, &CChildView::zoom_changed, this, &ViewScroller::lay_out);
    // Giving focus to the scroller passes it on to the view.
    setFocusProxy(view_);
}

void ViewScroller::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lay_out();
}

void ViewScroller::lay_out() {
    VIEW_ZOOM& zoom = view_->model().zoom;
    const int w = width(), h = height();
    const int bar_height = horizontal_->sizeHint().height();
    const int bar_width = vertical_->sizeHint().width();
    // Decided from the window alone, so showing a bar never asks for another
    // round: a bar takes room from the other direction only.
    bool across = zoom.zoomed_width() > w;
    bool down = zoom.zoomed_height() > h;
    if (across && !down) down = zoom.zoomed_height() > h - bar_height;
    if (down && !across) across = zoom.zoomed_width() > w - bar_width;
    const int view_width = w - (down ? bar_width : 0);
    const int view_height = h - (across ? bar_height : 0);
    // The zoom learns the new view size first, and the scroll limits below are read from it
    // afterwards.
    zoom.set_view_size(view_width, view_height);
    view_->setGeometry(0, 0, view_width, view_height);
    horizontal_->setGeometry(0, view_height, view_width, bar_height);
    vertical_->setGeometry(view_width, 0, bar_width, view_height);
    // Signals are blocked so that setting ranges and values here does not feed valueChanged back
    // into scroll_view_to.
    const QSignalBlocker quiet_across(horizontal_), quiet_down(vertical_);
    horizontal_->setRange(0, zoom.max_scroll_x());
    // The page step equals the visible size, so a click in a bar's trough moves by one view.
    horizontal_->setPageStep(view_width);
    horizontal_->setValue(zoom.scroll_x());
    vertical_->setRange(0, zoom.max_scroll_y());
    vertical_->setPageStep(view_height);
    vertical_->setValue(zoom.scroll_y());
    horizontal_->setVisible(across);
    vertical_->setVisible(down);
}
