// The timeline dock in the main window, driven by the mouse and the wheel as
// an author drives it, against the keyframe editor and Edit keyframe.
#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "animation/pose.h"
#include "dialog_answer.h"
#include "editor/child_view.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/dialogs/keyframe_slider.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor/timeline_dock.h"
#include "editor/timeline_widget.h"
#include "editor_fixture.h"

namespace {

// cursor_at counts a pixel as cursor only when it equals this colour exactly, so the colour the
// timeline paints its cursor with must stay in step with it.
const QRgb kCursor = qRgb(220, 30, 30);

// Builds one keyframe value; width is cast to uint8_t, so a width above 255 would wrap rather than
// be refused.
SHAPE_KEY key_at(std::initializer_list<PNT> points, int colour = 255, int width = 0) {
    SHAPE_KEY k;
    k.points = points;
    k.colour = colour;
    k.width = static_cast<uint8_t>(width);
    return k;
}

// The main window shown, with three shapes made as the author makes them:
// Box 0 keyed at 0, 60 and 120, Box 1 at 30 and 90, Bars 2 at 0 and 120;
// each keyframe holds its own points, colour and width.  Box 0 is selected
// at frame 0.
struct Editor {
    // Collects the reports the editor gives at start-up, so the constructor can check them instead
    // of showing boxes.
    COLLECTING_REPORT messages;
    // The reference members below are bound in declaration order from this frame, so frame must
    // stay declared before them.
    CMainFrame frame{QString(), &messages};
    CChildView& view = *frame.view();
    VIEW_MODEL& model = view.model();
    TimelineWidget& timeline = *frame.timeline()->timeline();
    QWidget& area = *timeline.viewport();

    Editor() {
        // A false result from take_broken_template_message only warns, so the test still runs.
        if (!take_broken_template_message(messages.items)) qWarning("unexpected start-up messages");
        frame.show();
        // Grabbing pixels and sending mouse events to the viewport need the window exposed first.
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("the editor was not shown");
        // Key clicks in the tests go to the view, so it takes the focus before any shape is made.
        view.setFocus();
        shape("Box", {0, 60, 120});
        shape("Box", {30, 90});
        shape("Bars", {0, 120});
        // The shapes are built first, and only then is the fixture's starting state of shape 0 at
        // frame 0 set.
        model.select_shape(0);
        model.go_to(0);
    }
    ~Editor() { model.doc.empty(); }  // nothing to ask about on closing

    // Adds a shape named name and keys it at each given frame, with points, colour and width
    // worked out from the frame and the shape's index.
    void shape(const std::string& name, std::initializer_list<int> frames) {
        model.add_form(name);
        // The new shape is the last one, so its index is the count minus one.
        const int s = model.doc.shape_count() - 1;
        for (int f : frames) {
            // For Box 1 (s = 1) at frame 30: points (47, 30) and (80, 100), colour 0x010203 * 30 +
            // 1, width 3; f % 50 makes frames 0, 60 and 120 use the factors 0, 10 and 20.
            SHAPE_KEY k = key_at({{10.0 + f + 7 * s, 10.0 + 20 * s}, {50.0 + f, 40.0 + 2 * f}},
                                 0x010203 * (f % 50) + s, f / 10);
            // Bars get two more points, the first of them moving with the frame.
            if (name == "Bars") k.points.insert(k.points.end(), {{0.001 * f, 0}, {0.5, 0}});
            // The shape is posed for this frame before add_keyframe(f) is called for it.
            apply_key(model.doc.shape(s), k);
            model.add_keyframe(f);
        }
    }

    // Where frame f stands on row r (row -1: the ruler).
    QPoint at(int f, int r) const {
        const TIMELINE_LAYOUT& l = timeline.layout();
        // The ruler point sits half the ruler height down; a row point sits in the middle of that
        // row.
        const int y = r < 0 ? l.ruler_height / 2 : l.row_top(r) + l.row_height / 2;
        // x_of can return a fraction; it is floored to a whole pixel column.
        return QPoint(static_cast<int>(std::floor(l.x_of(f))), y);
    }
    // The middle of the name column, at the height of row r.
    QPoint label(int r) const { return QPoint(timeline.layout().label_width / 2, at(0, r).y()); }

    // Presses at frame `from`, moves by frames to `to` and lets go there.
    void drag(int from, int to, int r) {
        QTest::mousePress(&area, Qt::LeftButton, {}, at(from, r));
        // Moves one frame at a time, so every frame in between gets a move event; when from equals
        // to, the loop does not run and press and release fall on the same spot.
        const int step = from < to ? 1 : -1;
        for (int f = from; f != to; f += step) QTest::mouseMove(&area, at(f + step, r));
        QTest::mouseRelease(&area, Qt::LeftButton, {}, at(to, r));
    }

    // Each shape's pose at the current frame, in shape order.
    std::vector<SHAPE_KEY> poses() const {
        std::vector<SHAPE_KEY> out;
        for (int i = 0; i < model.doc.shape_count(); ++i)
            out.push_back(model.doc.shape(i).snapshot());
        return out;
    }

    // Whether the cursor line is drawn at frame f, below the rows.
    bool cursor_at(int f) {
        // Converted to RGB32 so pixel() returns a QRgb that can be compared with kCursor; the
        // pixel read is two rows above the viewport's bottom edge.
        const QImage shown = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.pixel(at(f, 0).x(), area.height() - 2) == kCursor;
    }
};

// Exact comparison, doubles included: two poses count as the same only if they match bit for bit
// in colour, width, alpha and every point.
bool same_poses(const std::vector<SHAPE_KEY>& a, const std::vector<SHAPE_KEY>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].colour != b[i].colour || a[i].width != b[i].width || a[i].alpha != b[i].alpha ||
            a[i].points.size() != b[i].points.size())
            return false;
        for (size_t j = 0; j < a[i].points.size(); ++j)
            if (a[i].points[j].x != b[i].points[j].x || a[i].points[j].y != b[i].points[j].y)
                return false;
    }
    return true;
}

}  // namespace

class TimelineTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The dock's title, place and flags, its View menu item toggling it both ways, and its close
    // box unchecking that item.
    void docked_under_the_view_and_toggled_from_the_view_menu() {
        EditorFolder folder;
        Editor e;
        TimelineDock& dock = *e.frame.timeline();
        QCOMPARE(dock.windowTitle(), QString("Timeline"));
        QCOMPARE(e.frame.dockWidgetArea(&dock), Qt::BottomDockWidgetArea);
        QCOMPARE(dock.allowedAreas(), Qt::AllDockWidgetAreas);
        QVERIFY(dock.features() & QDockWidget::DockWidgetFloatable);
        QVERIFY(dock.isVisible());
        QAction* item = e.frame.action(ID_VIEW_TIMELINE);
        QVERIFY(item->isChecked());
        QCOMPARE(item->statusTip(),
                 QString("Show or hide the timeline of every shape's keyframes"));
        // Each trigger flips both the dock's visibility and the item's check mark.
        item->trigger();
        QVERIFY(!dock.isVisible() && !item->isChecked());
        item->trigger();
        QVERIFY(dock.isVisible() && item->isChecked());
        dock.close();  // its close box
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(dock.isVisible());
        // The keys stay with the view: a click on the timeline takes no focus.
        QTest::mouseClick(&e.area, Qt::LeftButton, {}, e.at(30, 0));
        QVERIFY(e.view.hasFocus());
    }

    void a_row_click_selects_its_shape_as_tab_does() {
        EditorFolder folder;
        Editor e;
        // A click on row 2's name selects the Bars shape.
        QTest::mouseClick(&e.area, Qt::LeftButton, {}, e.label(2));
        QCOMPARE(e.model.selected, 2);
        // The Bars shape shows two parameter bars; a Box shows none.
        QCOMPARE(e.view.param_bars().size(), 2u);  // the Bars' parameters
        QCOMPARE(e.view.key_editor()->slider()->ticks(), (std::vector<int>{0, 120}));
        QCOMPARE(e.model.current_frame, 0);  // a name click leaves the frame
        // With three shapes, Tab from shape 2 wraps to shape 0.
        QTest::keyClick(&e.view, Qt::Key_Tab);
        QCOMPARE(e.model.selected, 0);
        QTest::mouseClick(&e.area, Qt::LeftButton, {}, e.label(1));
        QCOMPARE(e.model.selected, 1);
        QCOMPARE(e.view.param_bars().size(), 0u);
        QCOMPARE(e.view.key_editor()->slider()->ticks(), (std::vector<int>{30, 90}));
    }

    // A click on a row or the ruler moves the frame for every shape, and must give the same poses
    // the keyframe editor's slider gives for that frame.
    void a_click_poses_every_shape_as_the_slider_does() {
        EditorFolder folder;
        Editor e;
        QTest::keyClick(&e.view, Qt::Key_E, Qt::AltModifier);  // the keyframe editor
        EditDlg& editor = *e.view.key_editor();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        KeyframeSlider& slider = *editor.slider();
        // 45 lies between keyframes, 60 is one of Box 0's, and 100 lies past shape 1's last
        // keyframe.
        for (int frame : {45, 60, 100}) {
            QTest::mouseClick(&e.area, Qt::LeftButton, {}, e.at(frame, 0));
            QCOMPARE(e.model.current_frame, frame);
            const std::vector<SHAPE_KEY> by_timeline = e.poses();
            // The keyframe editor shows where the timeline went.
            QCOMPARE(editor.frame_box()->text(), QString::number(frame));
            QCOMPARE(slider.value(), frame);

            // Going back to frame 0 first, so the slider drag starts from a known frame.
            QTest::mouseClick(&e.area, Qt::LeftButton, {}, e.at(0, -1));  // the ruler
            QCOMPARE(e.model.current_frame, 0);
            const int y = slider.height() / 2;
            QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(slider.x_of(0), y));
            QTest::mouseMove(&slider, QPoint(slider.x_of(frame), y));
            QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(slider.x_of(frame), y));
            QCOMPARE(e.model.current_frame, frame);
            // The frame number is put in the failure text so a mismatch shows which frame it was.
            QVERIFY2(same_poses(e.poses(), by_timeline), qPrintable(QString::number(frame)));
            // And the timeline's cursor shows where the slider went.
            QVERIFY(e.cursor_at(frame));
        }
        // Dragging along the frames goes through them; shape 1 collapses
        // outside its keyframes 30 ... 90.
        e.drag(100, 20, 1);
        // The drag ends at frame 20 and also selects the row's shape; at 20, before shape 1's
        // first keyframe at 30, its first point's x is 0.
        QCOMPARE(e.model.current_frame, 20);
        QCOMPARE(e.model.selected, 1);
        QCOMPARE(e.model.doc.shape(1).get_point(0).x, 0.0);
        QVERIFY(e.cursor_at(20) && !e.cursor_at(100));
    }

    // Moving a keyframe by dragging its mark must give a file identical to the one a move through
    // the Edit keyframe dialog gives, and must be refused onto another keyframe.
    void a_dragged_mark_saves_what_edit_keyframe_saves() {
        EditorFolder folder;
        std::string by_timeline;
        std::string by_dialog;
        {
            Editor e;
            // The history length before the drag, so the drag can be checked to add exactly one
            // undo step.
            const size_t steps = e.model.history.size();
            e.model.select_shape(1);
            // Drags Box 0's mark from 60 to 90 while shape 1 is selected; the drag selects Box 0.
            e.drag(60, 90, 0);
            QCOMPARE(e.model.selected, 0);
            QVERIFY(e.model.doc.frames.contains(0, 90) && !e.model.doc.frames.contains(0, 60));
            QCOMPARE(e.model.history.size(), steps + 1);  // one step for the whole drag
            QCOMPARE(e.frame.action(ID_EDIT_UNDO)->text(), QString("&Undo Move keyframe\tCtrl+Z"));
            QVERIFY(e.model.save_sequence(folder.file("timeline.kfs")));
            by_timeline = read_file(folder.file("timeline.kfs"));

            QTest::keyClick(&e.view, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(e.model.doc.frames.contains(0, 60) && !e.model.doc.frames.contains(0, 90));
            QVERIFY(e.model.save_sequence(folder.file("undone.kfs")));

            // Onto another keyframe: refused with Edit keyframe's message.
            QString trouble;
            // The watch is made before the drag that brings up the message, so it can answer the
            // box from inside its event loop.
            DialogWatch<TrblDlg> watch([&](TrblDlg& d) {
                trouble = d.text();
                d.accept();
            });
            // 120 is already one of Box 0's keyframes.
            e.drag(60, 120, 0);
            QVERIFY(watch.fired());
            QCOMPARE(trouble,
                     QString("This frame is not, or you're trying to overwrite an existing frame"));
            QVERIFY(e.model.doc.frames.contains(0, 60) && e.model.doc.frames.contains(0, 120));
            QVERIFY(e.model.save_sequence(folder.file("refused.kfs")));
            // A refused drag must leave the saved file exactly as it was after the undo.
            QCOMPARE(read_file(folder.file("refused.kfs")), read_file(folder.file("undone.kfs")));
        }
        {
            // A fresh editor builds the same starting document, so its saved file can be compared
            // with the first one.
            Editor e;
            // From frame 0 with Box 0 selected, PageUp goes to its next keyframe, 60.
            QTest::keyClick(&e.view, Qt::Key_PageUp);  // next keyframe: 60
            QCOMPARE(e.model.current_frame, 60);
            QVERIFY(answer<MoveDlg>([&] { e.frame.action(ID_ANIMATION_EDIT_KEYFRAME)->trigger(); },
                                    [](MoveDlg& d) {
                                        QCOMPARE(d.from_box()->text(), QString("60"));
                                        d.to_box()->setText("90");
                                        d.accept();
                                    }));
            QVERIFY(e.model.save_sequence(folder.file("dialog.kfs")));
            by_dialog = read_file(folder.file("dialog.kfs"));
        }
        QVERIFY(!by_timeline.empty());
        QCOMPARE(by_timeline, by_dialog);
        QVERIFY(by_timeline != read_file(folder.file("undone.kfs")));
    }

    // Ctrl plus the wheel zooms while keeping the frame under the pointer in place, and the scroll
    // bar and the marks follow the new zoom.
    void ctrl_wheel_zooms_around_the_pointer() {
        EditorFolder folder;
        Editor e;
        const QPoint pointer = e.at(60, 1);
        // The fractional frame under the pointer before zooming.
        const double before = e.timeline.layout().frame_at(pointer.x());
        auto wheel = [&](int notches, Qt::KeyboardModifiers keys) {
            // A wheel notch is 120 units of vertical angle delta.
            QWheelEvent turn(pointer, e.area.mapToGlobal(pointer), QPoint(),
                             QPoint(0, 120 * notches), Qt::NoButton, keys, Qt::NoScrollPhase,
                             false);
            QApplication::sendEvent(&e.area, &turn);
        };
        wheel(3, Qt::ControlModifier);
        const TIMELINE_LAYOUT& l = e.timeline.layout();
        // Three notches in: 1.25 cubed, 1.953125.
        QVERIFY(std::fabs(l.zoom - std::pow(1.25, 3)) < 1e-9);
        // The frame under the pointer may shift by less than half a frame.
        QVERIFY(std::fabs(l.frame_at(pointer.x()) - before) < 0.5);
        QCOMPARE(e.timeline.horizontalScrollBar()->maximum(), l.max_scroll_x());
        QCOMPARE(e.timeline.horizontalScrollBar()->value(), l.scroll_x);
        // The marks move with the zoom: a click finds a keyframe where it now is.
        QTest::mouseClick(&e.area, Qt::LeftButton, {}, e.at(90, 1));
        QCOMPARE(e.model.current_frame, 90);
        // Ten notches out would go below the starting zoom; the zoom is expected to stop at
        // exactly 1.0.
        wheel(-10, Qt::ControlModifier);
        QCOMPARE(l.zoom, 1.0);
    }

    void the_cursor_follows_playback() {
        EditorFolder folder;
        Editor e;
        // Zoomed in at the start, frame 60 lies out of sight.
        for (int i = 0; i < 8; ++i) {
            QWheelEvent turn(e.at(0, 0), e.area.mapToGlobal(e.at(0, 0)), QPoint(), QPoint(0, 120),
                             Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&e.area, &turn);
        }
        QVERIFY(e.timeline.layout().x_of(60) > e.area.width());
        QTest::keyClick(&e.view, Qt::Key_Space);
        QVERIFY(e.model.playing());
        // Ticks by hand, so each one can be looked at.
        for (int tick = 1; tick <= 80; ++tick) {
            // Ticks are called by hand, each moving one frame on from 0, so the cursor can be
            // checked after every tick.
            e.model.tick();
            QCOMPARE(e.model.current_frame, tick);
            QVERIFY2(e.cursor_at(tick), qPrintable(QString::number(tick)));
        }
        // By frame 80 the cursor has gone past the first visible width, so the timeline must have
        // scrolled to follow it.
        QVERIFY(e.timeline.layout().scroll_x > 0);
        QTest::keyClick(&e.view, Qt::Key_Escape);
        QVERIFY(!e.model.playing());
        QVERIFY(e.cursor_at(80));
    }
};

// Builds the test executable's main function, which runs the private slots above as tests.
QTEST_MAIN(TimelineTest)
#include "timeline_test.moc"
