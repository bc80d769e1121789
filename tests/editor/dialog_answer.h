#pragma once

// Answering the modal windows a command brings up, as an author would.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Hands the first modal window of type Dialog that comes up while it lives
// to a step, from inside that window's event loop.  Windows of other types
// are left to other watches, so one command's chain of dialogs can be
// answered by watches made up front.
template <class Dialog>
class DialogWatch {
  public:
    explicit DialogWatch(std::function<void(Dialog&)> step) : step_(std::move(step)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
        poll_.start(1);
    }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    bool fired() const { return fired_; }

  private:
    std::function<void(Dialog&)> step_;
    QTimer poll_;
    bool fired_ = false;

    void check() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll_.stop();
        fired_ = true;
        step_(*dialog);
    }
};

// Hands the first shown top-level window of type Window that comes up while
// it lives to a step, modal or not (the briefing's progress window is not).
template <class Window>
class WindowWatch {
  public:
    explicit WindowWatch(std::function<void(Window&)> step) : step_(std::move(step)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
        poll_.start(1);
    }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool fired() const { return fired_; }

  private:
    std::function<void(Window&)> step_;
    QTimer poll_;
    bool fired_ = false;

    void check() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<Window*>(widget);
            if (!window || !window->isVisible()) continue;
            poll_.stop();
            fired_ = true;
            step_(*window);
            return;
        }
    }
};

// Runs open and answers the modal Dialog it brings up; true when one came.
template <class Dialog>
bool answer(const std::function<void()>& open, const std::function<void(Dialog&)>& step) {
    DialogWatch<Dialog> watch(step);
    open();
    return watch.fired();
}

// Picks the file in a file dialog as if typed and confirmed.
inline void choose_file(QFileDialog& dialog, const QString& path) {
    dialog.selectFile(path);
    static_cast<QDialog&>(dialog).accept();  // public in QDialog
}

// Presses the message box's button and keeps its text.
inline void press(QMessageBox& box, QMessageBox::StandardButton button, QString* text = nullptr) {
    if (text) *text = box.text();
    box.button(button)->click();
}
