#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs a step on the next modal window that comes up (a dialog under test, or
// the message box it shows), from inside that window's event loop.  Create it
// before the call that opens the window; it stops watching when destroyed.
class ModalWatch {
  public:
    explicit ModalWatch(std::function<void(QWidget&)> step)
        : step_(std::move(step)), before_(QApplication::activeModalWidget()) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
        poll_.start(1);
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool fired() const { return fired_; }

  private:
    std::function<void(QWidget&)> step_;
    QWidget* before_;
    QTimer poll_;
    bool fired_ = false;

    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before_ || !modal->isVisible()) return;
        poll_.stop();
        fired_ = true;
        step_(*modal);
    }
};
