// The current sequence file through the main window: the title names it,
// Ctrl+S writes it again without a dialog, New and a dropped file ask about
// unsaved work, and the recent list opens files and drops gone ones.
#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <fstream>
#include <sstream>

#include "animation/pose.h"
#include "dialog_answer.h"
#include "editor/child_view.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor/recent_files.h"
#include "editor_fixture.h"

namespace {

const QString kTitle = QStringLiteral("Multilingual editor briefing animation");

struct Editor {
    EditorFolder folder;
    COLLECTING_REPORT messages;
    CMainFrame frame{QString(), &messages};
    CChildView& view = *frame.view();

    Editor() {
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("the editor was not shown");
        view.setFocus();
    }
    ~Editor() { view.document().empty(); }  // nothing to ask about on closing

    QString title() const { return frame.windowHandle()->title(); }
    QString file(const char* name) const { return QString::fromStdString(folder.file(name)); }
    // One Box with a keyframe at frame 0, added as the author would.
    void add_box() {
        view.model().add_form("Box");
        view.model().add_keyframe(0);
        Q_EMIT view.history_changed();
    }
    // What the window does with a dropped file (a drop event sent by hand
    // does not reach the window offscreen).
    void drop(const QString& path) { frame.open_dropped(path); }
};

}  // namespace

class CurrentFileTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { store_recent_files({}); }

    void title_names_the_file_and_ctrl_s_saves_in_place() {
        Editor e;
        QCOMPARE(e.title(), "   " + kTitle);
        e.add_box();
        QVERIFY(
            answer<QFileDialog>([&] { QTest::keyClick(&e.view, Qt::Key_S, Qt::ControlModifier); },
                                [&](QFileDialog& d) { choose_file(d, e.file("first")); }));
        QCOMPARE(e.title(), "first.kfs - " + kTitle);
        QCOMPARE(e.view.current_file(), e.file("first.kfs"));
        const std::string first = read_file(e.folder.file("first.kfs"));

        e.view.model().add_keyframe(40);
        Q_EMIT e.view.history_changed();
        QCOMPARE(e.title(), "first.kfs* - " + kTitle);
        {
            DialogWatch<QFileDialog> no_dialog([](QFileDialog& d) { d.reject(); });
            QTest::keyClick(&e.view, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!no_dialog.fired());
        }
        QVERIFY(read_file(e.folder.file("first.kfs")) != first);
        QVERIFY(!e.view.has_unsaved_changes());
        QCOMPARE(e.title(), "first.kfs - " + kTitle);

        // Save as offers the current name and goes on with the new one.
        QString offered;
        QVERIFY(answer<QFileDialog>(
            [&] { QTest::keyClick(&e.view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
            [&](QFileDialog& d) {
                offered = d.selectedFiles().value(0);
                choose_file(d, e.file("second.kfs"));
            }));
        QCOMPARE(offered, e.file("first.kfs"));
        QCOMPARE(e.title(), "second.kfs - " + kTitle);
        QCOMPARE(load_recent_files(), (QStringList{e.file("second.kfs"), e.file("first.kfs")}));
    }

    void new_asks_about_unsaved_work_then_empties() {
        Editor e;
        e.add_box();
        QVERIFY(
            answer<QMessageBox>([&] { QTest::keyClick(&e.view, Qt::Key_N, Qt::ControlModifier); },
                                [](QMessageBox& box) { press(box, QMessageBox::Cancel); }));
        QCOMPARE(e.view.document().shape_count(), 1);
        QVERIFY(answer<QMessageBox>([&] { e.frame.action(ID_FILE_NEW_SEQUENCE)->trigger(); },
                                    [](QMessageBox& box) { press(box, QMessageBox::Discard); }));
        QCOMPARE(e.view.document().shape_count(), 0);
        QVERIFY(!e.view.has_unsaved_changes());
        QVERIFY(!e.frame.action(ID_EDIT_UNDO)->isEnabled());
        QCOMPARE(e.title(), "   " + kTitle);
    }

    void a_dropped_sequence_is_loaded_after_asking() {
        Editor e;
        e.add_box();
        QVERIFY(e.view.model().save_sequence(e.folder.file("dropped.kfs")));
        e.view.model().new_sequence();
        e.add_box();
        e.add_box();
        QVERIFY(answer<QMessageBox>([&] { e.drop(e.file("dropped.kfs")); },
                                    [](QMessageBox& box) { press(box, QMessageBox::Discard); }));
        QCOMPARE(e.view.document().shape_count(), 1);
        QCOMPARE(e.title(), "dropped.kfs - " + kTitle);
        // Nothing unsaved now: a second drop loads without a question.
        DialogWatch<QMessageBox> no_question([](QMessageBox& box) { box.reject(); });
        e.drop(e.file("dropped.kfs"));
        QVERIFY(!no_question.fired());
    }

    void a_gone_recent_file_is_dropped_with_a_message() {
        Editor e;
        e.add_box();
        QVERIFY(answer<QFileDialog>([&] { e.frame.action(ID_FILE_SAVE_SEQUENCE)->trigger(); },
                                    [&](QFileDialog& d) { choose_file(d, e.file("kept.kfs")); }));
        QCOMPARE(e.frame.recent_menu()->actions().size(), 1);
        QFile::remove(e.file("kept.kfs"));
        const size_t before = e.messages.items.size();  // the start-up ones
        e.frame.recent_menu()->actions().constFirst()->trigger();
        QCOMPARE(e.messages.items.size(), before + 1);
        QVERIFY(e.messages.items.back().format().find("kept.kfs") != std::string::npos);
        QVERIFY(e.frame.recent_menu()->actions().isEmpty());
        QVERIFY(load_recent_files().isEmpty());
        QCOMPARE(e.view.document().shape_count(), 1);  // nothing was replaced
    }
};

QTEST_MAIN(CurrentFileTest)
#include "current_file_test.moc"
