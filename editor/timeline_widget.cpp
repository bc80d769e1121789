/*
 * Keeps a TIMELINE_LAYOUT in step with the view's model and with the two scroll bars, builds a
 * TIMELINE_SCENE from the model for each paint and hands the drawing to paint_timeline. Presses,
 * moves and tool tips all read the same timeline_hit, so a tip names what a click there would do.
 * A press on a mark sets drag_ to mark_pressed, which becomes mark only after the pointer travels
 * the start-drag distance; the release then commits the move through end_mark_drag. Any change to
 * layout_'s scroll must be followed by update_scroll_bars, because scrollContentsBy copies the
 * bars' values back into layout_.
 */
#include "editor/timeline_widget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "editor/child_view.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/timeline_paint.h"

namespace {

constexpr double kZoomPerNotch = 1.25;  // one wheel notch: a quarter more pixels per frame
constexpr int kWheelNotch = 120;        // the wheel's delta for one notch
constexpr int kRowsShown = 7;           // the height asked for at start
constexpr int kWidthShown = 600;

}  // namespace

TimelineWidget::TimelineWidget(CChildView& view, QWidget* parent)
    : QAbstractScrollArea(parent), view_(view) {
    // The keys stay with the view, where the accelerators act.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setMouseTracking(true);  // the pointer shows where a mark can be grabbed
    // paint_timeline fills the whole exposed rectangle with the base colour first, so Qt need not
    // clear the viewport before each paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // This must come before update_layout, since the scroll bars' steps and page size read
    // row_height and ruler_height.
    size_timeline(layout_, font());
    update_layout();
}

QSize TimelineWidget::sizeHint() const {
    // Room for the ruler and seven rows, plus the frame above and below.
    return QSize(kWidthShown,
                 layout_.ruler_height + kRowsShown * layout_.row_height + 2 * frameWidth());
}

void TimelineWidget::refresh() {
    // The row count and last frame are brought up to the document before any scrolling uses them.
    update_layout();
    const VIEW_MODEL& model = view_.model();
    if (model.playing()) {
        layout_.scroll_to_show(model.current_frame);
        update_scroll_bars();
    }
    // A shape selected by Tab or by undoing comes into sight.
    if (model.selected != shown_selected_) {
        shown_selected_ = model.selected;
        if (model.selected >= 0) {
            layout_.scroll_to_show_row(model.selected);
            update_scroll_bars();
        }
    }
    viewport()->update();
}

void TimelineWidget::update_layout() {
    const SEQUENCE_DOCUMENT& doc = view_.model().doc;
    // The viewport's size, not the widget's, since the frame and the bars take room.
    layout_.width = viewport()->width();
    layout_.height = viewport()->height();
    layout_.rows = doc.shape_count();
    layout_.last_frame = doc.frames.last_frame;
    layout_.clamp();
    update_scroll_bars();
}

void TimelineWidget::update_scroll_bars() {
    // Setting a bar calls scrollContentsBy, which reads both bars back.
    const TIMELINE_LAYOUT wanted = layout_;
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, wanted.max_scroll_x());
    across->setPageStep(wanted.axis_width());
    across->setSingleStep(std::max(1, wanted.axis_width() / 20));
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, wanted.max_scroll_y());
    down->setPageStep(std::max(1, wanted.height - wanted.ruler_height));
    down->setSingleStep(wanted.row_height);
    across->setValue(wanted.scroll_x);
    down->setValue(wanted.scroll_y);
    // The bars clamp to their ranges, so layout_ takes back what they actually hold.
    layout_.scroll_x = across->value();
    layout_.scroll_y = down->value();
}

// The deltas are ignored; the offsets are read back from the bars and the whole viewport is
// repainted.
void TimelineWidget::scrollContentsBy(int, int) {
    layout_.scroll_x = horizontalScrollBar()->value();
    layout_.scroll_y = verticalScrollBar()->value();
    viewport()->update();
}

void TimelineWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_layout();
    // The selected shape's row stays whole in sight as the dock shrinks.
    if (shown_selected_ >= 0) {
        layout_.scroll_to_show_row(shown_selected_);
        update_scroll_bars();
    }
}

void TimelineWidget::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Row, ruler and label sizes follow the font; updateGeometry lets the dock pick up the new
        // sizeHint.
        size_timeline(layout_, font());
        update_layout();
        updateGeometry();
    }
}

void TimelineWidget::paintEvent(QPaintEvent* event) {
    const VIEW_MODEL& model = view_.model();
    // A drag target is drawn only in DRAG::mark, so a click on a mark that never moves far enough
    // shows none.
    TIMELINE_SCENE scene;
    scene.doc = &model.doc;
    scene.selected = model.selected;
    scene.current_frame = model.current_frame;
    if (drag_ == DRAG::mark) {
        scene.drag_row = drag_row_;
        scene.drag_to = drag_to_;
    }
    QPainter painter(viewport());
    // The look is rebuilt from the palette on each paint, so a palette change shows at the next
    // paint.
    paint_timeline(painter, layout_, scene, timeline_look(palette(), font()), event->rect());
}

void TimelineWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    VIEW_MODEL& model = view_.model();
    const QPoint at = event->position().toPoint();
    const TIMELINE_HIT hit = timeline_hit(layout_, model.doc.frames, at.x(), at.y());
    switch (hit.part) {
        case TIMELINE_PART::label:
            model.select_shape(hit.row);
            break;
        case TIMELINE_PART::axis:
            // With no row under the pointer (hit.row -1) the frame is still gone to, but the
            // selection stays.
            if (hit.row >= 0 && hit.row != model.selected) model.select_shape(hit.row);
            [[fallthrough]];
        case TIMELINE_PART::ruler:
            model.go_to(hit.frame);
            drag_ = DRAG::frames;
            break;
        case TIMELINE_PART::mark:
            if (hit.row != model.selected) model.select_shape(hit.row);
            model.go_to(hit.mark);  // the author sees the keyframe taken up
            drag_ = DRAG::mark_pressed;
            drag_row_ = hit.row;
            drag_from_ = drag_to_ = hit.mark;
            pressed_at_ = at;
            break;
        case TIMELINE_PART::nothing:
            break;
    }
    viewport()->update();
}

void TimelineWidget::mouseMoveEvent(QMouseEvent* event) {
    VIEW_MODEL& model = view_.model();
    const QPoint at = event->position().toPoint();
    switch (drag_) {
        case DRAG::frames: {
            const int frame = layout_.axis_frame(at.x());
            // Moves that stay within one frame's pixels call go_to only once.
            if (frame != model.current_frame) model.go_to(frame);
            break;
        }
        case DRAG::mark_pressed:
            // A hand that shakes while clicking moves nothing.
            if ((at - pressed_at_).manhattanLength() < QApplication::startDragDistance()) break;
            drag_ = DRAG::mark;
            [[fallthrough]];
        case DRAG::mark:
            drag_to_ = drag_frame(layout_, at.x());
            viewport()->update();
            break;
        case DRAG::none: {
            // With no button held, the pointer only shows whether a mark is under it.
            const TIMELINE_HIT hit = timeline_hit(layout_, model.doc.frames, at.x(), at.y());
            if (hit.part == TIMELINE_PART::mark) {
                viewport()->setCursor(Qt::SizeHorCursor);
            } else {
                viewport()->unsetCursor();
            }
            break;
        }
    }
}

void TimelineWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    // Only a drag that got past the start distance commits; a plain click on a mark keeps the
    // go_to done at the press.
    if (drag_ == DRAG::mark) {
        end_mark_drag();
    } else {
        drag_ = DRAG::none;
        drag_row_ = -1;
    }
    viewport()->update();
}

void TimelineWidget::end_mark_drag() {
    const int row = drag_row_;
    const int from = drag_from_;
    const int to = drag_to_;
    drag_ = DRAG::none;
    drag_row_ = -1;
    // A keyframe dropped where it started changes nothing and emits nothing.
    if (to == from) return;
    const bool moved = view_.model().move_shape_keyframe(row, from, to);
    // Emitted even when the move was refused, so that listeners refresh and the drag target
    // disappears.
    Q_EMIT view_.history_changed();
    // TrblDlg is shown only when move_shape_keyframe returns false.
    if (!moved) TrblDlg(this).exec();
}

void TimelineWidget::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the base class scrolls as usual.
    if (!(event->modifiers() & Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
    event->accept();
    const int delta = event->angleDelta().y();
    // A purely sideways wheel gives a zero delta and does not zoom.
    if (delta == 0) return;
    // The factor is 1.25 raised to the number of notches: a delta of 240 gives 1.5625, and a delta
    // of -120 gives 0.8, around the pointer's x.
    layout_.zoom_by(std::pow(kZoomPerNotch, double(delta) / kWheelNotch),
                    event->position().toPoint().x());
    update_scroll_bars();
    viewport()->update();
}

bool TimelineWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = tool_tip(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, viewport());
        }
        // Returning true keeps the base class from showing a tip of its own; an empty tip hides
        // any tip that is showing.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QString TimelineWidget::tool_tip(const QPoint& at) const {
    const SEQUENCE_DOCUMENT& doc = view_.model().doc;
    const TIMELINE_HIT hit = timeline_hit(layout_, doc.frames, at.x(), at.y());
    switch (hit.part) {
        case TIMELINE_PART::label:
            return tr("Shape %1, %2: click to select it")
                .arg(hit.row)
                .arg(QString::fromStdString(doc.template_name(hit.row)));
        case TIMELINE_PART::mark:
            return tr("Keyframe at frame %1: drag it along the row to move it").arg(hit.mark);
        case TIMELINE_PART::axis:
        case TIMELINE_PART::ruler:
            return tr("Frame %1: click or drag to go there; Ctrl+wheel zooms").arg(hit.frame);
        case TIMELINE_PART::nothing:
            break;
    }
    return QString();
}
