#pragma once

#include <QDockWidget>

class CChildView;
class TimelineWidget;

// The dock that holds the timeline: under the view at start, movable to any
// edge or floating like the tool bar, and closable (View > Timeline brings it
// back).  It follows everything the view shows.
class TimelineDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit TimelineDock(CChildView& view, QWidget* parent = nullptr);

    TimelineWidget* timeline() const { return timeline_; }

  private:
    TimelineWidget* timeline_;
};
