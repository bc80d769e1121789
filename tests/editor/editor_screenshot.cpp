// Draws the editor as an author sees it into a PNG: the demo sequence over
// its map at a middle frame, one shape selected with its handles, and the
// keyframe editor (a window of its own) below the main window.  Run by
// scripts/screenshot with the examples folder as the current folder.
//   editor_screenshot SEQUENCE MAP FRAME SHAPE OUT.png [--menu N] [--zoom PERCENT]
//                     [--onion] [--timeline] [--stay]
// The language is TAMLOR_LANG's, as in the editor.  --menu N shows the N-th
// menu (from 0) dropped down.  --zoom shows the view at one of the zoom
// steps (25 ... 800), scrolled to the selected shape's middle; --onion turns
// the onion skin on.  --timeline shows the timeline dock under the view
// (hidden otherwise, as in the README's first pictures).  With --stay the
// window stays open afterwards, for trying the editor by hand (or by
// xdotool) on a real display.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>

#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "editor/child_view.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/language.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor/string_table.h"
#include "editor/timeline_dock.h"

namespace {

constexpr char kUsage[] =
    "usage: editor_screenshot SEQUENCE MAP FRAME SHAPE OUT.png [--menu N] [--zoom PERCENT] "
    "[--onion] [--timeline] [--stay]\n";

// The zoom step of a percentage; -1 when it is none.
int zoom_step(int percent) {
    for (size_t step = 0; step < kZoomPercents.size(); ++step)
        if (kZoomPercents[step] == percent) return static_cast<int>(step);
    return -1;
}

// Zooms the view to the step, with the selected shape's control points
// centred as far as the canvas allows.
void zoom_on_selection(CChildView& view, int step) {
    VIEW_MODEL& model = view.model();
    view.set_zoom_step(step);
    QApplication::processEvents();  // the scroll bars come, the view's size follows
    const FSHAPE* shape = model.selected_shape();
    if (!shape || shape->point_count() == 0) return;
    double left = shape->get_point(0).x, right = left;
    double top = shape->get_point(0).y, bottom = top;
    for (int i = 1; i < shape->point_count(); ++i) {
        const PNT p = shape->get_point(i);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const PNT middle = model.zoom.to_screen({(left + right) / 2, (top + bottom) / 2});
    view.scroll_view_to(model.zoom.scroll_x() + static_cast<int>(middle.x) - view.width() / 2,
                        model.zoom.scroll_y() + static_cast<int>(middle.y) - view.height() / 2);
}

// The window with the menu dropped over it, as the screen shows them.
QImage with_menu(CMainFrame& frame, int index) {
    QAction* title = frame.menuBar()->actions().value(index);
    if (!title || !title->menu()) return QImage();
    frame.menuBar()->setActiveAction(title);
    QMenu& menu = *title->menu();
    if (!QTest::qWaitForWindowExposed(&menu)) return QImage();
    QApplication::processEvents();
    const QRect area = frame.frameGeometry().united(menu.geometry());
    return frame.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int menu = -1;
    int zoom = -1;  // a step; -1: as the editor opens
    bool onion = false;
    bool stay = false;
    bool timeline = false;
    bool usage = argc < 6;
    for (int i = 6; i < argc && !usage; ++i) {
        const std::string option = argv[i];
        if (option == "--stay") {
            stay = true;
        } else if (option == "--timeline") {
            timeline = true;
        } else if (option == "--menu" && i + 1 < argc) {
            menu = std::atoi(argv[++i]);
        } else if (option == "--zoom" && i + 1 < argc) {
            zoom = zoom_step(std::atoi(argv[++i]));
            usage = zoom < 0;
        } else if (option == "--onion") {
            onion = true;
        } else {
            usage = true;
        }
    }
    if (usage) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    install_language(editor_language(qEnvironmentVariable("TAMLOR_LANG"), QLocale::system()));
    COLLECTING_REPORT problems;
    CMainFrame frame(QString(), &problems);
    SEQUENCE_DOCUMENT& doc = frame.view()->document();
    if (!read_sequence(doc, argv[1], problems)) return 1;
    const int at = std::atoi(argv[3]);
    for (int i = 0; i < doc.shape_count(); ++i) pose_at(doc.shape(i), doc.frames, i, at);
    frame.view()->model().current_frame = at;
    frame.view()->model().selected = std::atoi(argv[4]);
    frame.view()->load_background(argv[2]);
    frame.view()->model().sync_view();
    frame.timeline()->setVisible(timeline);
    frame.show();
    // The view shows the whole 768 x 384 briefing canvas.
    frame.resize(frame.size() + QSize(768, 384) - frame.view()->size());
    if (!QTest::qWaitForWindowExposed(&frame)) return 1;
    QApplication::processEvents();
    if (zoom >= 0) zoom_on_selection(*frame.view(), zoom);
    if (onion) frame.action(ID_VIEW_ONION_SKIN)->trigger();
    QApplication::processEvents();
    frame.view()->model().sync_view();
    // The start-up notice names this machine's template folder; the pictures
    // show the idle prompt instead.
    frame.statusBar()->showMessage(load_string(IDS_IDLE_MESSAGE));
    const QImage window = menu < 0 ? frame.grab().toImage() : with_menu(frame, menu);
    if (window.isNull()) return 1;
    frame.menuBar()->setActiveAction(nullptr);
    frame.view()->on_command(ID_VIEW_DIALOG_EDITOR);
    QApplication::processEvents();
    const QPixmap key_editor = frame.view()->key_editor()->grab();
    constexpr int kGap = 8;
    QPixmap shot(window.width(), window.height() + kGap + key_editor.height());
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawImage(0, 0, window);
    painter.drawPixmap((window.width() - key_editor.width()) / 2, window.height() + kGap,
                       key_editor);
    painter.end();
    if (!shot.save(argv[5])) return 1;
    for (const REPORT_ITEM& item : problems.items)
        std::fprintf(stderr, "%s\n", item.format().c_str());
    if (stay) return app.exec();
    return problems.items.empty() ? 0 : 1;
}
