// Draws the editor as an author sees it into a PNG: the demo sequence over
// its map at a middle frame, one shape selected with its handles, and the
// keyframe editor (a window of its own) below the main window.  Run by
// scripts/screenshot with the examples folder as the current folder.
//   editor_screenshot SEQUENCE MAP FRAME SHAPE OUT.png [--menu N] [--timeline] [--stay]
// The language is TAMLOR_LANG's, as in the editor.  --menu N shows the N-th
// menu (from 0) dropped down.  --timeline shows the timeline dock under the
// view (hidden otherwise, as in the README's pictures).  With --stay the
// window stays open afterwards, for trying the editor by hand (or by xdotool)
// on a real display.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <string>

#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "editor/child_view.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/language.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor/timeline_dock.h"

namespace {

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
        } else {
            usage = true;
        }
    }
    if (usage) {
        std::fputs(
            "usage: editor_screenshot SEQUENCE MAP FRAME SHAPE OUT.png [--menu N] [--timeline] "
            "[--stay]\n",
            stderr);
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
    frame.view()->model().sync_view();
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
