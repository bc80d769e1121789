// An author's whole session, only through the window: two forms placed by
// mouse, keyframes at 0 and 60 with colour and width changed at 60, playback,
// save, load into a fresh editor, Create briefing, and the written files
// decoded to see that frames 0 and 59 differ as the keyframes say.
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <sstream>

#include "../render/mask_decoder.h"
#include "dialog_answer.h"
#include "editor/child_view.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/dialogs/render_dlg.h"
#include "editor/dialogs/shape_dialogs.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor_fixture.h"

namespace {

struct INDEX_ENTRY {
    int shape, offset, colour, opacity;
};

std::vector<INDEX_ENTRY> read_index(const std::string& path) {
    std::istringstream in(read_file(path));
    std::vector<INDEX_ENTRY> lines;
    INDEX_ENTRY e;
    while (in >> e.shape >> e.offset >> e.colour >> e.opacity) lines.push_back(e);
    return lines;
}

// The editor window with its view showing the whole briefing canvas.
struct Window {
    COLLECTING_REPORT messages;
    CMainFrame frame{QString(), &messages};
    CChildView& view = *frame.view();

    Window() {
        if (!take_broken_template_message(messages.items)) qWarning("unexpected start-up messages");
        frame.show();
        frame.resize(frame.size() + QSize(768, 384) - view.size());
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("the editor was not shown");
        view.setFocus();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&view, k, m); }
    // Through the window, as the platform delivers a drag (the widget
    // overloads would move the offscreen cursor, which may find another window).
    void drag(QPoint from, QPoint to) {
        QWindow* window = frame.windowHandle();
        auto at = [&](QPoint p) { return view.mapTo(&frame, p); };
        QTest::mousePress(window, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(window, at((from + to) / 2));
        QTest::mouseMove(window, at(to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(to));
    }
    bool add_form(const QString& name) {
        return answer<AddShpDlg>([&] { key(Qt::Key_Insert); },
                                 [&](AddShpDlg& d) {
                                     d.list()->setCurrentText(name);
                                     d.accept();
                                 });
    }
    bool add_keyframe(int frame) {
        return answer<AddDial>([&] { key(Qt::Key_Plus, Qt::KeypadModifier); },
                               [&](AddDial& d) {
                                   d.number_box()->setText(QString::number(frame));
                                   d.accept();
                               });
    }
};

}  // namespace

class AuthorSessionTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void two_forms_keyed_played_saved_loaded_and_rendered() {
        EditorFolder folder;
        const QString sequence = QString::fromStdString(folder.file("mission.kfs"));
        const QString out = QString::fromStdString(folder.file("briefing"));
        {
            Window w;
            // A still box from (100, 100) to (200, 160): its two points start
            // at the origin and are dragged apart once it has a keyframe.
            QVERIFY(w.add_form("Box"));
            QVERIFY(w.add_keyframe(0));
            w.drag({0, 0}, {100, 100});
            w.drag({0, 0}, {200, 160});
            // A box from (300, 50) to (400, 150) that moves 100 pixels right,
            // turns from red to blue and from filled to a 5-pixel outline by 60.
            QVERIFY(w.add_form("Box"));
            QVERIFY(w.add_keyframe(0));
            w.drag({0, 0}, {300, 50});
            w.drag({0, 0}, {400, 150});
            QVERIFY(w.add_keyframe(60));
            w.drag({350, 100}, {450, 100});
            QVERIFY(answer<QColorDialog>([&] { w.frame.action(ID_SHAPE_COLOUR)->trigger(); },
                                         [](QColorDialog& d) {
                                             d.setCurrentColor(QColor(0, 0, 255));
                                             d.accept();
                                         }));
            QVERIFY(answer<WidthDlg>([&] { w.frame.action(ID_SHAPE_WIDTH)->trigger(); },
                                     [](WidthDlg& d) {
                                         d.width_box()->setText("5");
                                         d.accept();
                                     }));
            // Back to frame 0 on the first box, which keeps its place at 60.
            w.key(Qt::Key_Tab);
            w.key(Qt::Key_PageDown);
            QVERIFY(w.add_keyframe(60));

            w.key(Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(!w.view.model().playing(), 20000);
            QVERIFY(answer<QFileDialog>([&] { w.key(Qt::Key_S, Qt::ControlModifier); },
                                        [&](QFileDialog& d) { choose_file(d, sequence); }));
            QVERIFY(w.messages.items.empty());
        }
        Window fresh;
        QVERIFY(answer<QFileDialog>([&] { fresh.key(Qt::Key_L, Qt::ControlModifier); },
                                    [&](QFileDialog& d) { choose_file(d, sequence); }));
        QCOMPARE(fresh.view.document().shape_count(), 2);
        QVERIFY(
            answer<RenderDlg>([&] { fresh.frame.action(ID_ANIMATION_CREATE_BRIEFING)->trigger(); },
                              [&](RenderDlg& d) {
                                  QCOMPARE(d.end_box()->text(), QString("60"));
                                  d.path_box()->setText(out);
                                  d.accept();
                              }));
        QVERIFY(fresh.messages.items.empty());

        const std::vector<INDEX_ENTRY> index = read_index(folder.file("briefing/part0.off"));
        QCOMPARE(index.size(), size_t(2 * 60));
        const std::string dat = read_file(folder.file("briefing/part0.dat"));
        auto mask_at = [&](const INDEX_ENTRY& e) {
            DECODED_MASK m;
            const std::string bad = decode_mask(
                reinterpret_cast<const uint8_t*>(dat.data()) + e.offset, dat.size() - e.offset, m);
            if (!bad.empty()) qWarning("%s", bad.c_str());
            return m;
        };
        auto covered = [](const DECODED_MASK& m, int x, int y) {
            return m.pixels[static_cast<size_t>(y) * m.width + x] > 0;
        };
        // The still box: one mask for every frame, red and opaque.
        const INDEX_ENTRY still0 = index[0], still59 = index[2 * 59];
        QCOMPARE(still59.offset, still0.offset);
        QCOMPARE(still0.colour, 255);
        QCOMPARE(still0.opacity, 204);
        QVERIFY(covered(mask_at(still0), 150, 130));
        // The moving box: filled red at 0; at 59 moved 98.3 pixels right as a
        // 4-pixel outline (5 x 59 / 60 truncated), nearly blue.
        const INDEX_ENTRY moving0 = index[1], moving59 = index[2 * 59 + 1];
        QCOMPARE(moving0.shape, 1);
        QCOMPARE(moving0.colour, 255);
        QCOMPARE(moving59.colour, 4 + 250 * 65536);
        const DECODED_MASK first = mask_at(moving0), last = mask_at(moving59);
        QVERIFY(covered(first, 320, 100) && covered(first, 390, 100));
        QVERIFY(!covered(first, 450, 100));
        QVERIFY(!covered(last, 320, 100));
        QVERIFY(covered(last, 398, 100) && covered(last, 498, 100));
        QVERIFY(!covered(last, 450, 100));  // an outline: the inside is empty
    }
};

QTEST_MAIN(AuthorSessionTest)
#include "author_session_test.moc"
