#include "editor/timeline_dock.h"

#include "editor/child_view.h"
#include "editor/timeline_widget.h"

TimelineDock::TimelineDock(CChildView& view, QWidget* parent)
    : QDockWidget(tr("Timeline"), parent), timeline_(new TimelineWidget(view, this)) {
    setObjectName(QStringLiteral("timeline"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setFocusPolicy(Qt::NoFocus);
    setWidget(timeline_);
    // A repaint asked for, the keyframe editor's state shown, or a command
    // done: the selection, the current frame or the keyframes may have moved.
    connect(&view, &CChildView::view_changed, timeline_, &TimelineWidget::refresh);
    connect(&view, &CChildView::history_changed, timeline_, &TimelineWidget::refresh);
    connect(&view, &CChildView::current_file_changed, timeline_, &TimelineWidget::refresh);
}
