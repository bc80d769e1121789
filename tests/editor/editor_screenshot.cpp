// Draws the editor as an author sees it into a PNG: the demo sequence over
// its map at a middle frame, one shape selected with its handles.  Run by
// scripts/screenshot with the examples folder as the current folder.
//   editor_screenshot SEQUENCE MAP FRAME SHAPE OUT.png [--stay]
// With --stay the window stays open afterwards, for trying the editor by hand
// (or by xdotool) on a real display.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <string>

#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "editor/child_view.h"
#include "editor/main_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool stay = argc == 7 && std::string(argv[6]) == "--stay";
    if (argc != 6 && !stay) {
        std::fputs("usage: editor_screenshot SEQUENCE MAP FRAME SHAPE OUT.png [--stay]\n", stderr);
        return 2;
    }
    COLLECTING_REPORT problems;
    CMainFrame frame(QString(), &problems);
    SEQUENCE_DOCUMENT& doc = frame.view()->document();
    if (!read_sequence(doc, argv[1])) return 1;
    const int at = std::atoi(argv[3]);
    for (int i = 0; i < doc.shape_count(); ++i) pose_at(doc.shape(i), doc.frames, i, at);
    doc.current_frame = at;
    doc.selected = std::atoi(argv[4]);
    frame.view()->load_background(argv[2]);
    frame.view()->model().sync_view();
    frame.show();
    // The view shows the whole 768 x 384 briefing canvas.
    frame.resize(frame.size() + QSize(768, 384) - frame.view()->size());
    if (!QTest::qWaitForWindowExposed(&frame)) return 1;
    QApplication::processEvents();
    frame.view()->model().sync_view();
    if (!frame.grab().save(argv[5])) return 1;
    for (const REPORT_ITEM& item : problems.items)
        std::fprintf(stderr, "%s\n", item.format().c_str());
    if (stay) return app.exec();
    return problems.items.empty() ? 0 : 1;
}
