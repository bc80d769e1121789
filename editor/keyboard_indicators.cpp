#include "editor/keyboard_indicators.h"

#include <QGuiApplication>
#include <QTimer>

#include "editor/string_table.h"

// Last: the X11 headers define macros (None, Bool, Type ...) that Qt's would trip over.
#include <X11/XKBlib.h>

namespace {

// Lock keys change without any event reaching the window (another window may
// have the keyboard), so the panes look at the keyboard a few times a second.
constexpr int kRefreshMs = 250;

struct LOCK_PANE {
    int text;               // in the string table
    const char* indicator;  // the keyboard's name for its light
};

const LOCK_PANE kPanes[] = {
    {IDS_INDICATOR_CAPS, "Caps Lock"},
    {IDS_INDICATOR_NUM, "Num Lock"},
    {IDS_INDICATOR_SCRL, "Scroll Lock"},
};

// Whether the named light is on; false where the display is not X11.
bool lock_on(const char* indicator) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return false;
    Display* display = x11->display();
    Bool on = False;
    Atom name = XInternAtom(display, indicator, True);
    if (name == None) return false;
    if (!XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr)) return false;
    return on;
}

}  // namespace

std::vector<QLabel*> make_keyboard_indicators(QWidget* parent) {
    std::vector<QLabel*> labels;
    for (const LOCK_PANE& pane : kPanes) {
        auto* label = new QLabel(load_string(pane.text), parent);
        label->setAlignment(Qt::AlignCenter);
        label->setEnabled(lock_on(pane.indicator));
        labels.push_back(label);
    }
    auto* timer = new QTimer(parent);
    QObject::connect(timer, &QTimer::timeout, parent, [labels] {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->setEnabled(lock_on(kPanes[i].indicator));
    });
    timer->start(kRefreshMs);
    return labels;
}
