#pragma once

#include <QAbstractScrollArea>
#include <QPoint>

#include "editor/logic/timeline_layout.h"

class CChildView;

// Every shape's keyframes along the frame axis, a row per shape in list
// order, with a cursor at the current frame.  A click on a row's name selects
// the shape; a click or drag along the frames goes there, posing every shape;
// dragging a keyframe's mark moves the keyframe (one step, refused like Edit
// keyframe).  Ctrl+wheel zooms in time around the pointer; the wheel and the
// scroll bars scroll.  It never takes the keyboard: the keys stay with the
// view.
class TimelineWidget : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit TimelineWidget(CChildView& view, QWidget* parent = nullptr);

    const TIMELINE_LAYOUT& layout() const { return layout_; }
    // Follows the document, the selection and the current frame; during
    // playback it keeps the cursor in sight.
    void refresh();
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

  private:
    enum class DRAG { none, frames, mark_pressed, mark };

    CChildView& view_;
    TIMELINE_LAYOUT layout_;
    DRAG drag_ = DRAG::none;
    int drag_row_ = -1;
    int drag_from_ = 0;
    int drag_to_ = 0;
    QPoint pressed_at_;
    int shown_selected_ = -1;  // the selection the rows were last scrolled to

    void update_layout();
    void update_scroll_bars();
    void end_mark_drag();
    QString tool_tip(const QPoint& at) const;
};
