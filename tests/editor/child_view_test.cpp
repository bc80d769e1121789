// The view as a user meets it: what it paints, what the mouse and the
// parameter bars do, backgrounds from files, and the batch mode.
#include "editor/child_view.h"

#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <filesystem>

#include "animation/frame_map.h"
#include "editor/main_frame.h"
#include "editor_fixture.h"

namespace {

// Colour and alpha default to 255 and full opacity. The colour is read with its low byte as red:
// the first paint test gives 0x3366FF and reads back red 0xFF, green 0x66, blue 0x33.
SHAPE_KEY key_at(std::initializer_list<PNT> points, int colour = 255, double alpha = 1.0) {
    SHAPE_KEY k;
    k.points = points;
    k.colour = colour;
    k.alpha = alpha;
    return k;
}

// A shape posed from a key, with that key stored at frame 0.
FSHAPE& keyed(SEQUENCE_DOCUMENT& doc, const std::string& name, const SHAPE_KEY& key) {
    // add_shape appends, so the new shape's index is shape_count() - 1, and that index is the one
    // the keyframe is stored under.
    FSHAPE& s = doc.add_shape(name);
    // Poses the shape before storing the key, so the painted points and frame 0 start out equal.
    apply_key(s, key);
    doc.frames.add(doc.shape_count() - 1, 0, key);
    return s;
}

// A view of a fixed size, shown on its own, reporting into messages.
struct ShownView {
    // Declared before the view, so it is built first and outlives the view that reports into it.
    COLLECTING_REPORT messages;
    // A null parent makes the view a top-level window of its own.
    CChildView view{nullptr, &messages};
    explicit ShownView(int w = 300, int h = 200) {
        // Start-up is expected to report one broken template. Taking it out of items lets later
        // counts start from zero: the background test's count of one relies on that.
        if (!take_broken_template_message(messages.items)) qWarning("unexpected start-up messages");
        view.resize(w, h);
        // Shown and then waited on, so that grab() paints real content at the requested size.
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) qWarning("the view was not shown");
    }
    // Converted to RGB32 so that pixel() can be compared directly with qRgb values, whatever
    // format grab() returns.
    QImage grab() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace

class ChildViewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void paints_shapes_in_colour_and_opacity() {
        EditorFolder folder;
        ShownView v;
        QImage empty = v.grab();
        // The empty view paints a black ground.
        QCOMPARE(empty.pixel(150, 100), qRgb(0, 0, 0));
        keyed(v.view.document(), "Box", key_at({{20, 20}, {120, 80}}, 0x3366FF));
        // 0xFF0000, read with its low byte as red, is pure blue. At alpha 0.5 over black it shows
        // as 255 * 0.5 cut down to 127.
        keyed(v.view.document(), "Box", key_at({{150, 100}, {250, 180}}, 0xFF0000, 0.5));
        // Handles would otherwise cover the sampled pixels.
        v.view.model().selected = -1;  // no handles in the way
        QImage shown = v.grab();
        QCOMPARE(shown.pixel(70, 50), qRgb(0xFF, 0x66, 0x33));
        QCOMPARE(shown.pixel(200, 140), qRgb(0, 0, 127));
        // (140, 50) lies right of the first box (x 20 to 120) and above the second (y 100 to 180),
        // so the ground shows there.
        QCOMPARE(shown.pixel(140, 50), qRgb(0, 0, 0));
    }

    void handles_on_the_selected_shapes_points_only() {
        EditorFolder folder;
        ShownView v;
        // A grey map makes the handles' black outline and cross visible.
        QImage map(300, 200, QImage::Format_RGB32);
        map.fill(qRgb(90, 90, 90));
        const QString path = QString::fromStdString(folder.file("grey.png"));
        QVERIFY(map.save(path));
        // The grey map becomes the background that the handles are drawn over.
        v.view.load_background(path);
        // Two points followed by two scalar slots. Only the points get handles.
        keyed(v.view.document(), "Bars", key_at({{10.9, 20.9}, {100, 150}, {0.5, 0}, {0.5, 0}}));
        QImage shown = v.grab();
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        // The handle at (10.9, 20.9): box 2 .. 17 x 12 .. 27, cross at y 20 and x 10.
        QCOMPARE(shown.pixel(14, 16), white);
        // The cross lies on the truncated coordinates (10, 20). The box runs from 8 below each to
        // 7 above, so x 2 to 17 and y 12 to 27. The pixels just past it, at 18 and 28, are not
        // black.
        QCOMPARE(shown.pixel(2, 20), black);
        QCOMPARE(shown.pixel(17, 20), black);
        QCOMPARE(shown.pixel(10, 12), black);
        QCOMPARE(shown.pixel(10, 27), black);
        QVERIFY(shown.pixel(18, 20) != black);
        QVERIFY(shown.pixel(10, 28) != black);
        // The second point (100, 150) has its box at 92 to 107 by 142 to 157.
        QCOMPARE(shown.pixel(104, 146), white);  // the second point's handle
        // A 16 by 16 box, less its outline and cross, leaves between 100 and 200 white pixels.
        // Extra handles for the scalar slots would push the total past 400.
        int white_pixels = 0;  // two handles' worth, none for the two scalar slots
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) white_pixels += shown.pixel(x, y) == white;
        QVERIFY2(white_pixels > 2 * 100 && white_pixels < 2 * 200,
                 qPrintable(QString::number(white_pixels)));
    }

    void dragging_with_the_mouse() {
        EditorFolder folder;
        ShownView v;
        SEQUENCE_DOCUMENT& doc = v.view.document();
        FSHAPE& box = keyed(doc, "Box", key_at({{100, 100}, {150, 150}}));
        // The press is 8 pixels from the first point, close enough to take that point alone. It
        // lands on the release position (60, 70).
        QTest::mousePress(&v.view, Qt::LeftButton, {}, QPoint(108, 100));
        QTest::mouseMove(&v.view, QPoint(60, 70));
        QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(60, 70));
        QCOMPARE(box.get_point(0).x, 60.0);
        // The drag is written into frame 0's key as well as the posed shape.
        QCOMPARE(doc.frames.get(0, 0).points[0].y, 70.0);
        // 8.49 away from (60, 70): the whole shape moves.
        QTest::mousePress(&v.view, Qt::LeftButton, {}, QPoint(66, 76));
        QTest::mouseMove(&v.view, QPoint(76, 71));
        // The shape moves by (10, -5). The first point goes from (60, 70) to (70, 65) and the
        // second from (150, 150) to (160, 145).
        QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(76, 71));
        QCOMPARE(box.get_point(0).x, 70.0);
        QCOMPARE(box.get_point(1).y, 145.0);
        // The release ends the drag.
        QVERIFY(!v.view.model().dragging());
        // A shape without keyframes stays where it is.
        FSHAPE& loose = doc.add_shape("Box");
        apply_key(loose, key_at({{200, 20}, {250, 60}}));
        // Selected by index: the keyed box is 0 and this one is 1.
        v.view.model().selected = 1;
        QTest::mousePress(&v.view, Qt::LeftButton, {}, QPoint(200, 20));
        QTest::mouseMove(&v.view, QPoint(220, 40));
        QCOMPARE(loose.get_point(0).x, 200.0);
    }

    void parameter_bars() {
        EditorFolder folder;
        ShownView v(400, 300);
        SEQUENCE_DOCUMENT& doc = v.view.document();
        keyed(doc, "Bars", key_at({{10, 10}, {50, 50}, {0.2509, 0}, {0, 0}}));
        // Rebuilds the parameter bars for the selected shape, one bar per scalar slot.
        v.view.model().sync_view();
        const auto& bars = v.view.param_bars();
        QCOMPARE(bars.size(), 2u);
        // The bars carry consecutive control ids, in slot order.
        QCOMPARE(bars[0]->property("control_id").toInt(), 4369);
        QCOMPARE(bars[1]->property("control_id").toInt(), 4370);
        // The bars sit on the right half of the 400-wide view, 200 wide and 14 high, stacked from
        // the top.
        QCOMPARE(bars[0]->geometry(), QRect(200, 0, 200, 14));
        QCOMPARE(bars[1]->geometry(), QRect(200, 14, 200, 14));
        // 0.2509 on a 0 to 1000 scale is 250.9. The bar shows it cut down to 250.
        QCOMPARE(bars[0]->value(), 250);
        QCOMPARE(bars[0]->maximum(), 1000);
        bars[1]->setSliderPosition(250);
        // Setting the position alone does not reach the document. The SliderMove action hands 250
        // / 1000 = 0.25 to the shape.
        bars[1]->triggerAction(QAbstractSlider::SliderMove);
        QCOMPARE(doc.shape(0).get_param(1), 0.25);
        // Parameter 1 is stored in the x of the key's fourth point, the second scalar slot.
        QCOMPARE(doc.frames.get(0, 0).points[3].x, 0.25);
        // One single step adds 1, so 251 / 1000 gives 0.251.
        bars[1]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(doc.shape(0).get_param(1), 0.251);
    }

    void backgrounds_from_files() {
        EditorFolder folder;
        ShownView v;
        struct Case {
            int w, h;
        } cases[] = {{100, 50}, {101, 7}, {400, 260}};
        for (const Case& c : cases) {
            // A gradient, so a row shifted by the padding would show.
            QImage map(c.w, c.h, QImage::Format_RGB888);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) map.setPixel(x, y, qRgb(x % 256, y % 256, 77));
            const QString path = QString::fromStdString(folder.file("map.bmp"));
            QVERIFY(map.save(path, "BMP"));
            v.view.load_background(path);
            const IMAGE* bg = v.view.model().background.get();
            QVERIFY(bg);
            // Rows are rounded up to a multiple of 4 bytes: 101 wide gives 303, stored as 304.
            QCOMPARE(bg->rowstride, (3 * c.w + 3) / 4 * 4);
            // Byte 3 * (w - 1) + 1 is the green of the last pixel, and it holds that pixel's y.
            // This shows the last image row is stored last, even though BMP files keep rows
            // bottom-up.
            QCOMPARE(int(bg->row(c.h - 1)[3 * (c.w - 1) + 1]), (c.h - 1) % 256);
            QImage shown = v.grab();
            // The comparison point is clamped to the view's last pixel (299, 199), since the 400
            // by 260 map is larger than the view.
            QCOMPARE(shown.pixel(c.w - 1 < 299 ? c.w - 1 : 299, c.h - 1 < 199 ? c.h - 1 : 199),
                     map.pixel(c.w - 1 < 299 ? c.w - 1 : 299, c.h - 1 < 199 ? c.h - 1 : 199));
            // Past the map's right and bottom edges the view stays black.
            if (c.w < 300) QCOMPARE(shown.pixel(c.w, 0), qRgb(0, 0, 0));
            if (c.h < 200) QCOMPARE(shown.pixel(0, c.h), qRgb(0, 0, 0));
        }
        // The file starts with the BMP signature but holds no bitmap.
        folder.write("broken.bmp", "BM not a bitmap");
        v.view.load_background(QString::fromStdString(folder.file("broken.bmp")));
        QVERIFY(v.view.model().background);  // the last map stays
        // 400 is the width of the last good map.
        QCOMPARE(v.view.model().background->width, 400);
        // This is the only message, because the start-up one was taken out when the view was
        // built.
        QCOMPARE(v.messages.items.size(), 1u);
        QVERIFY(v.messages.items[0].file.find("broken.bmp") != std::string::npos);
    }

    void template_errors_go_to_the_status_bar_and_painting_goes_on() {
        EditorFolder folder;
        COLLECTING_REPORT messages;
        // An empty path: the window opens with no batch file.
        CMainFrame frame(QString(), &messages);
        SEQUENCE_DOCUMENT& doc = frame.view()->document();
        // A shape of the template the start-up report calls broken.
        keyed(doc, "Broken", key_at({{10, 10}, {100, 10}, {10, 100}}));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // repaint() paints at once, so the status message is already set when it is read.
        frame.view()->repaint();
        QVERIFY2(frame.statusBar()->currentMessage().contains("Broken"),
                 qPrintable(frame.statusBar()->currentMessage()));
    }

    void startup_problems_are_shown_once() {
        EditorFolder folder;
        folder.write("template.set",
                     "TEMPLATE Good\n2\n\nP0 MOVETO P1 LINETO\n\n"
                     "TEMPLATE Worse\n2\n+\n\nP0 MOVETO\n\nTEMPLATE Counts\n2 5\n\nP0 MOVETO\n");
        // Without the string file, loading it fails and adds the third item.
        std::filesystem::remove(folder.file("strlng.ini"));
        BoxedReport messages;
        // Building the view loads both files and gathers every problem into one box.
        CChildView view(nullptr, &messages);
        QCOMPARE(messages.boxes.size(), 1u);  // every problem in one box
        const std::vector<REPORT_ITEM>& box = messages.boxes[0];
        QCOMPARE(box.size(), 3u);
        QVERIFY(box[0].text.find("Worse") != std::string::npos && box[0].line == 6);
        QVERIFY(box[1].text.find("Counts") != std::string::npos && box[1].line == 13);
        QVERIFY2(box[2].text.starts_with("Error loading string file"), box[2].text.c_str());
    }

    void batch_mode_renders_and_closes() {
        EditorFolder folder;
        folder.write("seq.kfs",
                     "TEMPLATE Box\n0 0 255 0 1.000000 10.000000 10.000000 50.000000 50.000000\n"
                     "0 20 255 0 1.000000 60.000000 10.000000 90.000000 50.000000\n");
        // The comment line is skipped, leaving one job: an output folder, the sequence file and a
        // number.
        folder.write("jobs.batch", "# one job\nout/first seq.kfs 10\n");
        QProcess editor;
        editor.setWorkingDirectory(QString::fromStdString(folder.file("")));
        // Runs the built editor in the folder, with the batch file as its only argument.
        editor.start(TAMLOR_BIN_DIR "/tamlor", {"jobs.batch"});
        // Waits up to 60 seconds for the batch to finish.
        QVERIFY(editor.waitForFinished(60000));
        QCOMPARE(editor.exitCode(), 0);
        const QString out = editor.readAllStandardOutput();
        QVERIFY2(out.startsWith("Loading sequence: seq.kfs\n") && out.contains("Done!"),
                 qPrintable(out));
        // Each part is written into the job's output folder.
        QVERIFY(std::filesystem::file_size(folder.file("out/first/part0.dat")) > 0);
        QVERIFY(std::filesystem::file_size(folder.file("out/first/part1.off")) > 0);

        BoxedReport messages;  // in-process: bad lines reach the message sink, in one box
        std::string lines;
        // 200 lines that hold only a folder. Each one is refused on its own.
        for (int i = 0; i < 200; ++i) lines += "out/x" + std::to_string(i) + "\n";
        folder.write("bad.batch", lines);
        CMainFrame frame(QString::fromStdString(folder.file("bad.batch")), &messages);
        // Status 1 after bad lines.
        QCOMPARE(frame.batch_status(), 1);
        QCOMPARE(messages.boxes.size(), 1u);
        // One item per refused line, all in the same box.
        QCOMPARE(messages.boxes[0].size(), 200u);
        QCOMPARE(messages.boxes[0][0].text, std::string("Bad batchfile line:\nout/x0"));
        bool closed = false;
        // The window closes itself after the batch. The filter sees its Close event.
        frame.installEventFilter(this);
        connect(this, &ChildViewTest::closing, [&closed] { closed = true; });
        // QTRY_VERIFY keeps the event loop running until the close arrives or it times out.
        QTRY_VERIFY(closed);
    }

  Q_SIGNALS:
    void closing();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) Q_EMIT closing();
        // Passes the event on, so the window really closes.
        return QObject::eventFilter(watched, event);
    }
};

// Provides main(), with the QApplication the view and window need.
QTEST_MAIN(ChildViewTest)
#include "child_view_test.moc"
