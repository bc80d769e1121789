/*
 * Holds back user input across the whole application while a RenderLock lives: the constructor
 * installs an event filter on qApp, and the destructor removes it. Events that are not input, such
 * as close requests, always pass through.
 */
#include "editor/render_lock.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// QEvent::Close is not among these types, so requests to close a window are never filtered.
bool is_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        default:
            return false;
    }
}

}  // namespace

RenderLock::RenderLock(QWidget& progress) : progress_(progress) {
    qApp->installEventFilter(this);
}

RenderLock::~RenderLock() {
    qApp->removeEventFilter(this);
}

bool RenderLock::eventFilter(QObject* receiver, QEvent* event) {
    // Returning false lets the event through; only input is considered for blocking.
    if (!is_input(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget) return true;  // a menu or tool-bar action's key
    const QWidget* window = widget->window();
    // Input is swallowed unless it is meant for the progress window or for the active modal
    // widget, such as a message box over it. For example, a key pressed in the main window returns
    // true here and is dropped.
    return window != &progress_ && window != QApplication::activeModalWidget();
}
