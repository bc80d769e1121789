#pragma once

#include <QObject>

class QWidget;

// Keeps the editor still while a briefing renders, as a modal progress
// window would, but lets a request to close the main window through: the
// toolkit drops such requests for windows a modal one blocks, and the author
// would see the close button do nothing.  Input reaches only the progress
// window and message boxes shown over it.
class RenderLock : public QObject {
  public:
    explicit RenderLock(QWidget& progress);
    ~RenderLock() override;
    RenderLock(const RenderLock&) = delete;
    RenderLock& operator=(const RenderLock&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    QWidget& progress_;
};
