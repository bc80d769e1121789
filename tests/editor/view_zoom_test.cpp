// Zooming, scrolling and the onion skin as an author meets them: the wheel,
// the middle button, the menu's commands, the scroll bars, the status bar
// and what the view then shows.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include "animation/pose.h"
#include "editor/child_view.h"
#include "editor/logic/command_ids.h"
#include "editor/logic/onion_skin.h"
#include "editor/main_frame.h"
#include "editor/timeline_dock.h"
#include "editor/view_scroller.h"
#include "editor_fixture.h"

namespace {

SHAPE_KEY box_key(double x0, double y0, double x1, double y1, int colour = 255) {
    SHAPE_KEY k;
    k.points = {{x0, y0}, {x1, y1}};
    k.colour = colour;
    return k;
}

// The editor's window, shown, with a view larger than the briefing frame.
struct ShownFrame {
    COLLECTING_REPORT messages;  // the set's Broken template, told at start-up
    CMainFrame frame{QString(), &messages};
    CChildView& view = *frame.view();
    VIEW_MODEL& model = view.model();

    // The view's size, whatever the timeline below it takes.
    explicit ShownFrame(QSize size = QSize(900, 640)) {
        frame.resize(size.width(), size.height() + frame.timeline()->sizeHint().height());
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("the window was not shown");
    }
    QImage grab() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QString pane(const char* name) { return frame.statusBar()->findChild<QLabel*>(name)->text(); }
    QScrollBar* bar(Qt::Orientation o) {
        auto* scroller = qobject_cast<ViewScroller*>(view.parentWidget());
        return o == Qt::Horizontal ? scroller->horizontal_bar() : scroller->vertical_bar();
    }
    void wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers = {}) {
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
};

// The tint at kGhostAlpha over black, as the view blends it.
QRgb ghost_over_black(int colour) {
    const int a = static_cast<int>(kGhostAlpha * 255);
    return qRgb((colour & 255) * a / 255, (colour >> 8 & 255) * a / 255,
                (colour >> 16 & 255) * a / 255);
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

}  // namespace

class ViewZoomTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void ctrl_wheel_zooms_about_the_cursor_and_the_wheel_scrolls() {
        EditorFolder folder;
        ShownFrame f(QSize(700, 450));  // small enough to scroll the cursor's point into place
        FSHAPE& box = f.view.document().add_shape("Box");
        apply_key(box, box_key(200, 150, 300, 250));
        f.model.selected = -1;  // no handles in the way
        QCOMPARE(f.pane("zoom"), QString("Zoom 100 %"));
        const QPoint cursor(200, 150);  // on the box's top-left corner
        f.wheel(cursor, 1, Qt::ControlModifier);
        f.wheel(cursor, 1, Qt::ControlModifier);
        QCOMPARE(f.model.zoom.percent(), 200);
        QCOMPARE(f.pane("zoom"), QString("Zoom 200 %"));
        QCOMPARE(f.model.zoom.to_canvas(cursor.x(), cursor.y()), PNT(200, 150));
        QImage shown = f.grab();
        QCOMPARE(shown.pixel(cursor + QPoint(1, 1)), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(cursor - QPoint(2, 2)), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(cursor + QPoint(2 * 100 - 1, 2 * 100 - 1)), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(cursor + QPoint(2 * 100 + 1, 2 * 100 + 1)), qRgb(0, 0, 0));
        QTest::mouseMove(&f.view, cursor + QPoint(1, 1));
        QCOMPARE(f.pane("cursor_position"),
                 QString("x %1  y %2")
                     .arg(QLocale().toString(200.5, 'f', 1), QLocale().toString(150.5, 'f', 1)));

        // The canvas is now larger than the window: both bars show and follow.
        QVERIFY(f.bar(Qt::Horizontal)->isVisible() && f.bar(Qt::Vertical)->isVisible());
        QCOMPARE(f.bar(Qt::Horizontal)->maximum(), 1536 - f.view.width());
        const int top = f.model.zoom.scroll_y();
        f.wheel(cursor, -1);  // a plain turn towards the author scrolls down
        QVERIFY(f.model.zoom.scroll_y() > top);
        QCOMPARE(f.bar(Qt::Vertical)->value(), f.model.zoom.scroll_y());
        f.bar(Qt::Horizontal)->setValue(0);
        QCOMPARE(f.model.zoom.scroll_x(), 0);
    }

    void middle_button_drags_the_canvas() {
        EditorFolder folder;
        ShownFrame f;
        f.view.document().add_shape("Bars");
        f.model.sync_view();
        const int wide = f.view.width();
        f.frame.action(ID_VIEW_ZOOM_IN)->trigger();
        f.frame.action(ID_VIEW_ZOOM_IN)->trigger();
        QCOMPARE(f.model.zoom.percent(), 200);
        // A scroll bar took room from the view; the parameter bars moved along.
        QVERIFY(f.view.width() < wide);
        QCOMPARE(f.view.param_bars().at(1)->geometry().right(), f.view.width() - 1);
        f.view.scroll_view_to(300, 200);
        QTest::mousePress(&f.view, Qt::MiddleButton, {}, QPoint(300, 200));
        QTest::mouseMove(&f.view, QPoint(250, 230));
        QTest::mouseRelease(&f.view, Qt::MiddleButton, {}, QPoint(250, 230));
        QCOMPARE(f.model.zoom.scroll_x(), 350);
        QCOMPARE(f.model.zoom.scroll_y(), 170);
        QCOMPARE(f.bar(Qt::Horizontal)->value(), 350);
        QVERIFY(!f.model.dragging());

        f.frame.action(ID_VIEW_FIT_TO_WINDOW)->trigger();
        QCOMPARE(f.model.zoom.percent(), 100);  // 768 x 384 fits, 1152 x 576 does not
        QVERIFY(!f.bar(Qt::Horizontal)->isVisible() && !f.bar(Qt::Vertical)->isVisible());
        f.frame.action(ID_VIEW_ZOOM_OUT)->trigger();
        QCOMPARE(f.model.zoom.percent(), 67);
        f.frame.action(ID_VIEW_ACTUAL_SIZE)->trigger();
        QCOMPARE(f.model.zoom.percent(), 100);
    }

    void magnified_pixels_are_sharp_and_handles_keep_their_size() {
        EditorFolder folder;
        ShownFrame f;
        // A map of one-pixel checks: magnified, each is a square of its own colour.
        QImage map(768, 384, QImage::Format_RGB32);
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 768; ++x)
                map.setPixel(x, y, (x + y) % 2 ? qRgb(200, 200, 200) : qRgb(40, 40, 40));
        const QString path = QString::fromStdString(folder.file("checks.png"));
        QVERIFY(map.save(path));
        f.view.load_background(path);
        FSHAPE& box = f.view.document().add_shape("Box");
        apply_key(box, box_key(50, 50, 60, 60));
        f.model.zoom.set_step(8, 0, 0);  // 400 %
        QImage shown = f.grab();
        for (int y = 4 * 3; y < 4 * 4; ++y)
            for (int x = 4 * 7; x < 4 * 8; ++x) QCOMPARE(shown.pixel(x, y), map.pixel(7, 3));
        QCOMPARE(shown.pixel(4 * 8, 4 * 3), map.pixel(8, 3));
        // The handle on (50, 50), at (200, 200) on screen: 16 pixels across.
        QCOMPARE(shown.pixel(200 - 8, 200), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(200 + 7, 200), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(200 + 4, 200 + 4), qRgb(255, 255, 255));
        QVERIFY(shown.pixel(200 + 9, 200 + 1) != qRgb(255, 255, 255));

        // Reduced, the view beyond the canvas shows a margin, not black.
        f.model.zoom.set_step(0, 0, 0);  // 25 %: the canvas is 192 x 96
        shown = f.grab();
        const QRgb margin = shown.pixel(f.view.width() - 1, f.view.height() - 1);
        QVERIFY(margin != qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(192, 10), margin);
        QCOMPARE(shown.pixel(10, 96), margin);
        QVERIFY(shown.pixel(191, 95) != margin);
    }

    void onion_skin_shows_the_neighbouring_keyframes() {
        EditorFolder folder;
        ShownFrame f;
        SEQUENCE_DOCUMENT& doc = f.view.document();
        FSHAPE& box = doc.add_shape("Box");
        doc.frames.add(0, 0, box_key(20, 20, 60, 60));
        doc.frames.add(0, 10, box_key(100, 20, 140, 60));
        doc.frames.add(0, 20, box_key(180, 20, 220, 60));
        pose_at(box, doc.frames, 0, 10);
        f.model.current_frame = 10;
        QAction* onion = f.frame.action(ID_VIEW_ONION_SKIN);
        QVERIFY(!onion->isChecked());
        QCOMPARE(f.grab().pixel(40, 40), qRgb(0, 0, 0));
        onion->trigger();
        QVERIFY(onion->isChecked() && f.model.onion_skin);
        QImage shown = f.grab();
        QVERIFY2(near(shown.pixel(40, 40), ghost_over_black(kGhostBeforeColour)),
                 qPrintable(QString::number(shown.pixel(40, 40), 16)));
        QVERIFY2(near(shown.pixel(200, 40), ghost_over_black(kGhostAfterColour)),
                 qPrintable(QString::number(shown.pixel(200, 40), 16)));
        QCOMPARE(shown.pixel(120, 40), qRgb(255, 0, 0));  // the shape as it stands
        QCOMPARE(shown.pixel(80, 40), qRgb(0, 0, 0));
        // Magnified with the rest.
        f.frame.action(ID_VIEW_ZOOM_IN)->trigger();
        f.frame.action(ID_VIEW_ZOOM_IN)->trigger();
        f.view.scroll_view_to(0, 0);
        QVERIFY(near(f.grab().pixel(2 * 40, 2 * 40), ghost_over_black(kGhostBeforeColour)));
        f.frame.action(ID_VIEW_ACTUAL_SIZE)->trigger();

        // A shape with one keyframe has nowhere to come from or go to.
        doc.frames.remove(0, 0);
        doc.frames.remove(0, 20);
        shown = f.grab();
        QCOMPARE(shown.pixel(40, 40), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(200, 40), qRgb(0, 0, 0));
        onion->trigger();
        QVERIFY(!onion->isChecked() && !f.model.onion_skin);
    }
};

QTEST_MAIN(ViewZoomTest)
#include "view_zoom_test.moc"
