/*
 * Draws a horizontal slider with ticks at the exact pixel of each stored frame and of both ends,
 * and turns page moves into requests. paintEvent lets the style draw only the groove and the
 * thumb, then places each tick with x_of. With a page step of 0, a click beside the thumb moves
 * nothing, and on_action reports it as page_left or page_right; Page Up and Page Down never reach
 * QSlider. The mouse, key and wheel handlers emit move_finished when a move ends.
 */
#include "editor/dialogs/keyframe_slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

namespace {

constexpr int kTickLength = 4;  // pixels, as long as the ticks of a native slider
constexpr int kTickGap = 1;     // between a tick and the thumb

}  // namespace

KeyframeSlider::KeyframeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // A page action then changes the value by 0, so the thumb stays where it is until the owner
    // answers the page signal.
    setPageStep(0);
    setRange(0, 0);
    // Reserves room for ticks on both sides; the ticks themselves are drawn here.
    setTickPosition(QSlider::TicksBothSides);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::actionTriggered, this, &KeyframeSlider::on_action);
    connect(this, &QAbstractSlider::sliderMoved, this, &KeyframeSlider::thumb_dragged);
}

void KeyframeSlider::set_ticks(std::vector<int> frames) {
    ticks_ = std::move(frames);
    update();
}

void KeyframeSlider::clear_ticks() {
    ticks_.clear();
    update();
}

int KeyframeSlider::x_of(int value) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = value;
    option.sliderValue = value;
    return style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)
        .center()
        .x();
}

void KeyframeSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The style's own ticks are evenly spaced; keyframes are not.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Example: a thumb top at 6 gives above = 6 - 1 - 4 = 1, so the ticks take rows 1 to 4 and row
    // 5 is the gap. Both ends are clamped to keep the ticks inside the widget.
    const int above = std::max(0, thumb.top() - kTickGap - kTickLength);
    const int below = std::min(height() - kTickLength, thumb.bottom() + 1 + kTickGap);
    painter.setPen(palette().color(QPalette::WindowText));
    auto draw_tick = [&](int value) {
        // Frames outside the current range are skipped rather than drawn off the groove.
        if (value < minimum() || value > maximum()) return;
        const int x = x_of(value);
        painter.drawLine(x, above, x, above + kTickLength - 1);
        painter.drawLine(x, below, x, below + kTickLength - 1);
    };
    draw_tick(minimum());
    draw_tick(maximum());
    for (int frame : ticks_) draw_tick(frame);
}

void KeyframeSlider::on_action(int action) {
    // The slider lies left to right and is never inverted, so stepping down is
    // a click left of the thumb.
    if (action == SliderPageStepSub) Q_EMIT page_left();
    if (action == SliderPageStepAdd) Q_EMIT page_right();
}

void KeyframeSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Handled here so QSlider takes no page step of its own; page_left comes before
        // move_finished.
        case Qt::Key_PageUp:
            Q_EMIT page_left();
            Q_EMIT move_finished();
            return;
        case Qt::Key_PageDown:
            Q_EMIT page_right();
            Q_EMIT move_finished();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            // move_finished follows even when the value could not change, as at an end.
            QSlider::keyPressEvent(event);
            Q_EMIT move_finished();
            return;
        default:
            QSlider::keyPressEvent(event);
    }
}

void KeyframeSlider::mousePressEvent(QMouseEvent* event) {
    mouse_down_ = true;
    QSlider::mousePressEvent(event);
}

void KeyframeSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    // Fires only once every button is up, and only after a press seen by this slider.
    if (mouse_down_ && event->buttons() == Qt::NoButton) {
        mouse_down_ = false;
        Q_EMIT move_finished();
    }
}

void KeyframeSlider::wheelEvent(QWheelEvent* event) {
    const int before = value();
    QSlider::wheelEvent(event);
    // A wheel turn that leaves the value as it was, as at an end, emits nothing.
    if (value() != before) Q_EMIT move_finished();
}
