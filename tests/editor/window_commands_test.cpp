// The editor's commands driven through the main window: menus, keys and
// tool-bar buttons open the real dialogs, which the test answers.
#include <qpa/qwindowsysteminterface.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "dialog_answer.h"
#include "editor/child_view.h"
#include "editor/dialogs/about_dlg.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/dialogs/keyframe_slider.h"
#include "editor/dialogs/render_dlg.h"
#include "editor/dialogs/shape_dialogs.h"
#include "editor/logic/command_ids.h"
#include "editor/main_frame.h"
#include "editor_fixture.h"
#include "modal_watch.h"

namespace {

SHAPE_KEY key_at(std::initializer_list<PNT> points, int colour = 255) {
    SHAPE_KEY k;
    k.points = points;
    k.colour = colour;
    return k;
}

// The main window shown over a scratch folder, problems collected.
struct Editor {
    // Members are built in the order declared and destroyed in reverse, so the scratch folder
    // exists before the window and outlives it, and the report is built before the frame that is
    // handed its address.
    EditorFolder folder;
    COLLECTING_REPORT messages;
    // The frame sends its problems to `messages`, which the tests read through `items` to count
    // and inspect them.
    CMainFrame frame{QString(), &messages};
    // Both references are bound in declaration order, after `frame` is built, and stay valid only
    // as long as `frame` lives.
    CChildView& view = *frame.view();
    SEQUENCE_DOCUMENT& doc = view.document();

    // The start-up message is taken off the report before any test runs, so a later check that
    // `items` holds exactly one entry counts only the problem that test caused.
    Editor() {
        if (!take_broken_template_message(messages.items)) qWarning("unexpected start-up messages");
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("the editor was not shown");
        // The view gets the keyboard focus because most tests drive commands with key clicks sent
        // to it.
        view.setFocus();
    }
    // The destructor body runs before any member is destroyed, so the document is emptied while
    // the frame still exists.
    ~Editor() { doc.empty(); }  // nothing to ask about on closing

    // Assumes `frame.action` knows the id; an unknown id would be dereferenced as it stands.
    void trigger(int id) { frame.action(id)->trigger(); }
    // One Box with keyframes at the given frames, moving right 1 pixel a
    // frame, made as the author would (each keyframe a step); selected,
    // standing at its first keyframe.
    void keyed_box(std::initializer_list<int> frames) {
        // Each pass poses the shape for frame f and then records that pose as a keyframe, so
        // `add_keyframe` stores whatever the shape currently shows. For frames {0, 30} the keys
        // are (10,10)-(50,40) at 0 and (40,10)-(80,40) at 30.
        VIEW_MODEL& m = view.model();
        m.add_form("Box");
        // The new shape is the last one, whatever shapes were there before.
        const int s = doc.shape_count() - 1;
        for (int f : frames) {
            apply_key(doc.shape(s), key_at({{10.0 + f, 10}, {50.0 + f, 40}}));
            m.add_keyframe(f);
        }
        // After the loop the shape shows the last keyframe's pose; re-applying the stored key for
        // the first frame brings it back to where `current_frame` says it stands.
        apply_key(doc.shape(s), doc.frames.get(s, *frames.begin()));
        m.selected = s;
        m.current_frame = *frames.begin();
        m.sync_view();
    }
    // Adds a keyframe to shape 0 as the author would.
    void add_key(int frame, const SHAPE_KEY& key) {
        // Goes through `add_keyframe`, so the change is one undoable step and counts as unsaved,
        // unlike writing to `doc.frames` directly.
        apply_key(doc.shape(0), key);
        view.model().add_keyframe(frame);
    }
};

}  // namespace

// Each slot builds its own Editor, so no window, document or report carries over from one test to
// the next.
class WindowCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void shape_commands_through_their_dialogs() {
        Editor e;
        // Collects every entry of the template list before one is chosen.
        QStringList offered;
        // `answer` runs the first callable, which must open the dialog, and hands that dialog to
        // the second; the test requires it to report true.
        QVERIFY(answer<AddShpDlg>([&] { QTest::keyClick(&e.view, Qt::Key_Insert); },
                                  [&](AddShpDlg& d) {
                                      for (int i = 0; i < d.list()->count(); ++i)
                                          offered << d.list()->itemText(i);
                                      QCOMPARE(d.list()->currentIndex(), 0);
                                      // The Insert key opens the list with its first entry chosen;
                                      // index 1 is "Box" in the order checked below.
                                      d.list()->setCurrentIndex(1);
                                      d.accept();
                                  }));
        QCOMPARE(offered, (QStringList{"Bars", "Box", "Broken"}));
        QCOMPARE(e.doc.shape_count(), 1);
        QCOMPARE(e.doc.template_name(0), std::string("Box"));

        QVERIFY(answer<QColorDialog>([&] { e.trigger(ID_SHAPE_COLOUR); },
                                     [](QColorDialog& d) {
                                         // The dialog opens on the shape's colour; the default of
                                         // 255 shows as pure red.
                                         QCOMPARE(d.currentColor(), QColor(255, 0, 0));
                                         d.setCurrentColor(QColor(0x10, 0x20, 0x30));
                                         d.accept();
                                     }));
        // The colour is packed with red in the low byte, so red 0x10, green 0x20 and blue 0x30
        // become 0x302010.
        QCOMPARE(e.doc.shape(0).get_colour(), 0x302010);
        QVERIFY(answer<WidthDlg>([&] { e.trigger(ID_SHAPE_WIDTH); },
                                 [](WidthDlg& d) {
                                     d.width_box()->setText("32");
                                     d.accept();
                                 }));
        QCOMPARE(int(e.doc.shape(0).get_width()), 32);
        QVERIFY(answer<AlphaDlg>([&] { e.trigger(ID_SHAPE_ALPHA); },
                                 [](AlphaDlg& d) {
                                     // A new shape starts fully opaque.
                                     QCOMPARE(d.alpha_box()->text(), QString("1"));
                                     d.alpha_box()->setText("0.25");
                                     d.accept();
                                 }));
        QCOMPARE(e.doc.shape(0).get_alpha(), 0.25);
        // A rejected dialog leaves the width at the 32 set before.
        QVERIFY(
            answer<WidthDlg>([&] { e.trigger(ID_SHAPE_WIDTH); }, [](WidthDlg& d) { d.reject(); }));
        QCOMPARE(int(e.doc.shape(0).get_width()), 32);

        // Copy form adds a second shape that carries the first one's colour, and opens no dialog.
        e.trigger(ID_EDIT_COPY_FORM);
        QCOMPARE(e.doc.shape_count(), 2);
        QCOMPARE(e.doc.shape(1).get_colour(), 0x302010);
        // Delete asks before removing; once accepted, one shape is left and it is selected.
        QVERIFY(answer<DelShpDlg>([&] { QTest::keyClick(&e.view, Qt::Key_Delete); },
                                  [](DelShpDlg& d) {
                                      QCOMPARE(d.text(),
                                               QString("Are you sure you want to delete this "
                                                       "figure?"));
                                      d.accept();
                                  }));
        QCOMPARE(e.doc.shape_count(), 1);
        QCOMPARE(e.view.model().selected, 0);
    }

    void keyframe_commands_and_their_trouble() {
        Editor e;
        // Keyframes at 0 and 30, so adding at 30 collides with an existing one.
        e.keyed_box({0, 30});
        // Adds a keyframe through AddDial; true when TrblDlg answered it.
        auto add = [&](const QString& number) {
            QString trouble;
            // The watch is installed before the add dialog opens, so it catches a trouble dialog
            // opened from inside that dialog's accept.
            DialogWatch<TrblDlg> trouble_watch([&](TrblDlg& t) {
                trouble = t.text();
                t.accept();
            });
            const bool asked = answer<AddDial>(
                [&] { QTest::keyClick(&e.view, Qt::Key_Plus, Qt::KeypadModifier); },
                [&](AddDial& d) {
                    // The add dialog proposes the current frame.
                    QCOMPARE(d.number_box()->text(), QString::number(e.view.model().current_frame));
                    d.number_box()->setText(number);
                    d.accept();
                });
            if (!asked) return false;
            // No trouble dialog means the keyframe was stored.
            if (!trouble_watch.fired()) return false;
            return trouble == "This frame is not, or you're trying to overwrite an existing frame";
        };
        QVERIFY(add("30"));
        QVERIFY(!e.doc.frames.contains(0, 15));
        // Adding at 15 succeeds and moves the current frame there.
        QVERIFY(!add("15"));
        QVERIFY(e.doc.frames.contains(0, 15));
        QCOMPARE(e.view.model().current_frame, 15);

        // Moving the keyframe from 15 to 20 leaves nothing at 15.
        QVERIFY(answer<MoveDlg>([&] { e.trigger(ID_ANIMATION_EDIT_KEYFRAME); },
                                [](MoveDlg& d) {
                                    d.to_box()->setText("20");
                                    d.accept();
                                }));
        QVERIFY(e.doc.frames.contains(0, 20) && !e.doc.frames.contains(0, 15));
        QVERIFY(
            answer<CDelDlg>([&] { QTest::keyClick(&e.view, Qt::Key_Minus, Qt::KeypadModifier); },
                            [](CDelDlg& d) {
                                d.number_box()->setText("20");
                                d.accept();
                            }));
        QVERIFY(!e.doc.frames.contains(0, 20));

        // PageDown steps back to the previous keyframe and PageUp forward to the next; at 30 the
        // box's first point has x 10 + 30 = 40.
        QTest::keyClick(&e.view, Qt::Key_PageDown);  // previous keyframe
        QCOMPARE(e.view.model().current_frame, 0);
        QTest::keyClick(&e.view, Qt::Key_PageUp);
        QCOMPARE(e.view.model().current_frame, 30);
        QCOMPARE(e.doc.shape(0).get_point(0).x, 40.0);
    }

    void keyframe_editor_shows_without_taking_the_keys() {
        Editor e;
        // The editor is owned by the view and exists before it is shown, so the reference stays
        // valid through show, close and show again.
        EditDlg& editor = *e.view.key_editor();
        QAction* action = e.frame.action(ID_VIEW_DIALOG_EDITOR);
        // The tool-bar button shares the action, so both must show the same checked state.
        auto* button = qobject_cast<QToolButton*>(e.frame.tool_bar()->widgetForAction(action));
        e.doc.add_shape("Box");
        // Alt+E with no keyframes opens nothing and leaves the action unchecked.
        QTest::keyClick(&e.view, Qt::Key_E, Qt::AltModifier);  // no keyframes: nothing
        QVERIFY(!editor.isVisible() && !action->isChecked());

        // The new box is shape 1, because one Box was added above.
        e.keyed_box({10, 20, 35});
        QTest::keyClick(&e.view, Qt::Key_E, Qt::AltModifier);
        QVERIFY(editor.isVisible());
        QVERIFY(action->isChecked() && button->isChecked());
        // The view keeps the focus while the editor shows.
        QVERIFY(e.view.hasFocus());
        // One tick per keyframe; the range runs from the first keyframe to the last.
        QCOMPARE(editor.slider()->ticks(), (std::vector<int>{10, 20, 35}));
        QCOMPARE(editor.slider()->minimum(), 10);
        QCOMPARE(editor.slider()->maximum(), 35);
        QCOMPARE(editor.slider()->pageStep(), 0);
        // The editor opens at frame 10, a keyframe, so the key box is checked.
        QCOMPARE(editor.frame_box()->text(), QString("10"));
        QVERIFY(editor.key_box()->isChecked());
        // The key box only shows whether the frame is a keyframe; a click does not toggle it.
        QTest::mouseClick(editor.key_box(), Qt::LeftButton);  // only shows
        QVERIFY(editor.key_box()->isChecked());

        // A number typed in the box moves the editor there: the shapes are
        // posed there and edits are stored there.
        editor.frame_box()->clear();
        // At 15 the box lies between its keys at 20 (x 30) and 35, so the value 25 = 10 + 15
        // checks that the shape follows the frame typed into the box.
        QTest::keyClicks(editor.frame_box(), "15");
        QCOMPARE(e.doc.shape(1).get_point(0).x, 25.0);
        QCOMPARE(e.view.model().current_frame, 15);
        QCOMPARE(editor.slider()->value(), 15);
        QVERIFY(!editor.key_box()->isChecked());

        // The dialog's buttons send the view's commands.
        QVERIFY(answer<AddDial>([&] { editor.button(ID_ANIMATION_ADD_KEYFRAME)->click(); },
                                [](AddDial& d) {
                                    // The button opens the same add dialog as the view's key; the
                                    // new tick at 30 and the frame box both follow.
                                    d.number_box()->setText("30");
                                    d.accept();
                                }));
        QCOMPARE(editor.slider()->ticks(), (std::vector<int>{10, 20, 30, 35}));
        QCOMPARE(editor.frame_box()->text(), QString("30"));

        // From 30 the slider lands on 20, the previous tick.
        QTest::keyClick(editor.slider(), Qt::Key_PageUp);  // page left, then end of move
        QCOMPARE(e.view.model().current_frame, 20);
        QCOMPARE(editor.frame_box()->text(), QString("20"));

        // Closing only hides the editor, so the same object shows again on the next Alt+E.
        editor.close();  // the close box hides it
        QVERIFY(!editor.isVisible() && !action->isChecked());
        QTest::keyClick(&e.view, Qt::Key_E, Qt::AltModifier);
        QVERIFY(editor.isVisible());
        // A second Alt+E hides it and unchecks the button.
        QTest::keyClick(&e.view, Qt::Key_E, Qt::AltModifier);
        QVERIFY(!editor.isVisible() && !button->isChecked());
    }

    void playback_runs_on_its_timer() {
        Editor e;
        e.keyed_box({0, 60});
        // At 33 ms a frame, 60 frames take at least 1980 ms, the lower bound checked below; the 20
        // s timeout leaves room on a slow machine.
        QCOMPARE(e.view.playback_timer().interval(), 33);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&e.view, Qt::Key_Space);
        // Playback clears the selection while it runs and restores it when it ends.
        QVERIFY(e.view.model().playing());
        QCOMPARE(e.view.model().selected, -1);
        QTRY_VERIFY_WITH_TIMEOUT(!e.view.model().playing(), 20000);
        QVERIFY2(clock.elapsed() >= 60 * 33, qPrintable(QString::number(clock.elapsed())));
        // Playback stops by itself at the last keyframe, 60, with its timer stopped.
        QCOMPARE(e.view.model().current_frame, 60);
        QCOMPARE(e.view.model().selected, 0);
        QVERIFY(!e.view.playback_timer().isActive());

        // Started again, playback is caught between frame 2 and 60; Escape stops it and the
        // selection comes back.
        QTest::keyClick(&e.view, Qt::Key_Space);
        QTRY_VERIFY(e.view.model().current_frame < 60 && e.view.model().current_frame > 2);
        QTest::keyClick(&e.view, Qt::Key_Escape);
        QVERIFY(!e.view.model().playing());
        QCOMPARE(e.view.model().selected, 0);
    }

    void sequences_save_and_load_through_file_dialogs() {
        Editor e;
        e.keyed_box({0, 30});
        // No suffix is given; the saved file appears as first.kfs because the dialog adds it.
        const QString target = QString::fromStdString(e.folder.file("first"));
        QVERIFY(answer<QFileDialog>(
            [&] { QTest::keyClick(&e.view, Qt::Key_S, Qt::ControlModifier); },
            [&](QFileDialog& d) {
                QCOMPARE(d.nameFilters(), QStringList{"Tamlor animation sequence (*.kfs)"});
                QCOMPARE(d.acceptMode(), QFileDialog::AcceptSave);
                choose_file(d, target);  // the suffix is added
            }));
        const std::string saved = read_file(e.folder.file("first.kfs"));
        // The saved text begins with the template line, with CRLF line ends.
        QVERIFY(saved.rfind("TEMPLATE Box\r\n0 0 255", 0) == 0);
        // A successful save clears the unsaved mark.
        QVERIFY(!e.view.has_unsaved_changes());

        // Replacing a file asks first; a refused answer keeps the dialog up.
        e.add_key(50, key_at({{1, 1}, {2, 2}}));
        // The keyframe at 50 makes the document differ from what was saved, so the second write
        // must change the file.
        QString asked;
        QVERIFY(answer<QFileDialog>(
            [&] { e.trigger(ID_FILE_SAVE_SEQUENCE_AS); },
            [&](QFileDialog& d) {
                // The overwrite question opens from inside the file dialog, so it is answered by a
                // nested `answer`; `press` records its text.
                QVERIFY(answer<QMessageBox>(
                    [&] { choose_file(d, target + ".kfs"); },
                    [&](QMessageBox& box) { press(box, QMessageBox::Yes, &asked); }));
            }));
        QVERIFY(asked.contains("first.kfs"));
        const std::string second = read_file(e.folder.file("first.kfs"));
        QVERIFY(second != saved);

        // A save that cannot be written names the file and keeps the changes
        // counted as unsaved (a folder that is a file fails even for root).
        e.add_key(60, key_at({{1, 1}, {2, 2}}));
        // first.kfs is a regular file, so a path through it cannot be opened for writing.
        QVERIFY(answer<QFileDialog>([&] { e.trigger(ID_FILE_SAVE_SEQUENCE_AS); },
                                    [&](QFileDialog& d) {
                                        // Switches off the dialog's own overwrite question so the
                                        // save goes straight to the failing write.
                                        d.setOption(QFileDialog::DontConfirmOverwrite);
                                        choose_file(d, target + ".kfs/inside.kfs");
                                    }));
        // Exactly one problem, the failed write, because the start-up message was already taken.
        QCOMPARE(e.messages.items.size(), size_t(1));
        QVERIFY(e.messages.items[0].format().find("inside.kfs") != std::string::npos);
        QVERIFY(e.view.has_unsaved_changes());
        QCOMPARE(read_file(e.folder.file("first.kfs")), second);
        // The keyframe at 60 is one history step, so undoing it returns to the saved state and
        // clears the unsaved mark.
        QVERIFY(e.view.model().undo());  // back to what was saved: nothing to ask on loading
        QVERIFY(!e.view.has_unsaved_changes());

        // Loading stops a playback and replaces the document.
        QTest::keyClick(&e.view, Qt::Key_Space);
        // Playback is running when the load starts; loading must stop it.
        QVERIFY(answer<QFileDialog>(
            [&] { QTest::keyClick(&e.view, Qt::Key_L, Qt::ControlModifier); },
            [&](QFileDialog& d) {
                // The load dialog offers All Files as well; the save dialog offers only the
                // sequence filter.
                QCOMPARE(d.nameFilters(),
                         (QStringList{"Tamlor animation sequence (*.kfs)", "All Files (*)"}));
                choose_file(d, target + ".kfs");
            }));
        QVERIFY(!e.view.model().playing());
        QVERIFY(!e.view.playback_timer().isActive());
        QCOMPARE(e.doc.shape_count(), 1);
        // The loaded document is the second save, which has the keyframe at 50 but not the one at
        // 60.
        QVERIFY(e.doc.frames.contains(0, 50));
        QVERIFY(!e.view.has_unsaved_changes());
        const QString copy = QString::fromStdString(e.folder.file("copy.kfs"));
        // Saving the loaded document reproduces the file byte for byte.
        QVERIFY(answer<QFileDialog>([&] { e.trigger(ID_FILE_SAVE_SEQUENCE_AS); },
                                    [&](QFileDialog& d) { choose_file(d, copy); }));
        QCOMPARE(read_file(e.folder.file("copy.kfs")), second);
    }

    void create_briefing_reports_where_the_files_went() {
        Editor e;
        // Without keyframes the command opens no dialog.
        e.trigger(ID_ANIMATION_CREATE_BRIEFING);  // no keyframes: no dialog
        e.keyed_box({0, 300});
        const QString out = QString::fromStdString(e.folder.file("out/brief"));
        // The watch does nothing but record that the progress window appeared.
        WindowWatch<QProgressDialog> progress([](QProgressDialog&) {});
        QVERIFY(answer<RenderDlg>([&] { e.trigger(ID_ANIMATION_CREATE_BRIEFING); },
                                  [&](RenderDlg& d) {
                                      // The end box proposes the last keyframe, 300.
                                      QCOMPARE(d.end_box()->text(), QString("300"));
                                      d.path_box()->setText(out);
                                      // Splits at 100 and 200 give three parts, written as part0
                                      // to part2.
                                      d.part1_box()->setText("100");
                                      d.part2_box()->setText("200");
                                      d.accept();
                                  }));
        QVERIFY(progress.fired());
        QCOMPARE(e.frame.statusBar()->currentMessage(),
                 QString("Briefing written to %1: 300 frames in 3 parts").arg(out));
        for (int k = 0; k < 3; ++k)
            QVERIFY(std::filesystem::exists(
                e.folder.file("out/brief/part" + std::to_string(k) + ".off")));
        // A finished render reports no problems.
        QVERIFY(e.messages.items.empty());

        // Cancel in the progress window removes what was begun.
        const QString other = QString::fromStdString(e.folder.file("cancelled"));
        // Written straight into the frame store rather than through the history, this far keyframe
        // only lengthens the render enough for it to be cancelled.
        e.doc.frames.add(0, 3000, key_at({{10, 10}, {50, 40}}));
        // The progress window is cancelled as soon as it appears.
        WindowWatch<QProgressDialog> cancel([](QProgressDialog& p) { p.cancel(); });
        QVERIFY(answer<RenderDlg>([&] { e.trigger(ID_ANIMATION_CREATE_BRIEFING); },
                                  [&](RenderDlg& d) {
                                      // The dialog keeps the split it was given last time.
                                      QCOMPARE(d.part1_box()->text(), QString("100"));  // kept
                                      d.path_box()->setText(other);
                                      d.accept();
                                  }));
        QVERIFY(cancel.fired());
        QCOMPARE(e.frame.statusBar()->currentMessage(),
                 QString("Briefing cancelled; its files were removed"));
        QVERIFY(!std::filesystem::exists(e.folder.file("cancelled/part0.dat")));
    }

    // Loading over unsaved work asks first, as closing does: Cancel keeps
    // everything and shows no file dialog; a file that cannot be read leaves
    // the document and its unsaved mark as they were.
    void loading_asks_about_unsaved_work_first() {
        Editor e;
        e.keyed_box({0, 30});
        // A snapshot of the document's text, to show that nothing changed.
        const std::string text = sequence_text(e.doc);
        QString asked;
        {
            // Scoped so that it rejects any file dialog in this block only; it must not fire,
            // because Cancel stops before one is opened.
            DialogWatch<QFileDialog> no_dialog([](QFileDialog& d) { d.reject(); });
            QVERIFY(answer<QMessageBox>(
                [&] { e.trigger(ID_FILE_LOAD_SEQUENCE); },
                [&](QMessageBox& box) { press(box, QMessageBox::Cancel, &asked); }));
            QVERIFY(!no_dialog.fired());
        }
        QCOMPARE(asked, QString("The animation has changes that are not saved. Save them?"));
        QCOMPARE(sequence_text(e.doc), text);

        // `mkfifo` needs the path free, so the file written there is removed first.
        e.folder.write("pipe.kfs", "");
        std::filesystem::remove(e.folder.file("pipe.kfs"));
        QVERIFY(::mkfifo(e.folder.file("pipe.kfs").c_str(), 0600) == 0);
        // The pick watch answers the file dialog that follows Discard by choosing the pipe.
        DialogWatch<QFileDialog> pick([&](QFileDialog& d) {
            choose_file(d, QString::fromStdString(e.folder.file("pipe.kfs")));
        });
        QVERIFY(answer<QMessageBox>([&] { e.trigger(ID_FILE_LOAD_SEQUENCE); },
                                    [&](QMessageBox& box) { press(box, QMessageBox::Discard); }));
        QVERIFY(pick.fired());
        // The failed read leaves the document, its unsaved mark and one reported problem naming
        // the pipe.
        QCOMPARE(sequence_text(e.doc), text);
        QVERIFY(e.view.has_unsaved_changes());
        QCOMPARE(e.messages.items.size(), size_t(1));
        QVERIFY2(e.messages.items[0].text.find("named pipe") != std::string::npos,
                 e.messages.items[0].text.c_str());
        e.view.model().history.mark_clean();  // nothing to ask on closing
    }

    // Ctrl+Z takes a drag back and Ctrl+Y does it again; the menu names the
    // step and the title marks unsaved work only while there is some.
    void undo_and_redo_through_their_keys() {
        Editor e;
        e.keyed_box({0});
        // Saving through the model, then refreshing the history actions, gives a clean window
        // title with history still behind it.
        QVERIFY(e.view.model().save_sequence(e.folder.file("saved.kfs")));
        e.frame.update_history_actions();
        QVERIFY(!e.frame.isWindowModified());
        QAction* undo = e.frame.action(ID_EDIT_UNDO);
        QAction* redo = e.frame.action(ID_EDIT_REDO);
        QVERIFY(undo->isEnabled());  // the steps that made the box
        QVERIFY(!redo->isEnabled());

        // At 100 % the box's first point at frame 0 is at (10, 10), so this drag moves it to x 30
        // in keyframe 0.
        QTest::mousePress(&e.view, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&e.view, QPoint(30, 25));
        QTest::mouseRelease(&e.view, Qt::LeftButton, {}, QPoint(30, 25));
        QCOMPARE(e.doc.frames.get(0, 0).points[0].x, 30.0);
        QVERIFY(e.frame.isWindowModified());
        // The menu text names the step and keeps its mnemonic and shortcut.
        QCOMPARE(undo->text(), QString("&Undo Move point\tCtrl+Z"));

        QTest::keyClick(&e.view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.doc.frames.get(0, 0).points[0].x, 10.0);
        QCOMPARE(e.doc.shape(0).get_point(0).x, 10.0);
        // Undoing back to the saved state clears the modified mark.
        QVERIFY(!e.frame.isWindowModified());
        QCOMPARE(redo->text(), QString("&Redo Move point\tCtrl+Y"));
        QTest::keyClick(&e.view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.doc.frames.get(0, 0).points[0].x, 30.0);
        // Alt+Backspace also undoes and Ctrl+Shift+Z also redoes.
        QTest::keyClick(&e.view, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(e.doc.frames.get(0, 0).points[0].x, 10.0);
        QTest::keyClick(&e.view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e.doc.frames.get(0, 0).points[0].x, 30.0);

        // Undo during playback ends it first.
        QTest::keyClick(&e.view, Qt::Key_Space);
        QVERIFY(e.view.playback_timer().isActive());
        // Ctrl+Z first stops the running playback, then undoes the move, and the selection comes
        // back.
        QTest::keyClick(&e.view, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!e.view.model().playing());
        QVERIFY(!e.view.playback_timer().isActive());
        QCOMPARE(e.doc.frames.get(0, 0).points[0].x, 10.0);
        QCOMPARE(e.view.model().selected, 0);
    }

    // Ctrl+C in one editor and Ctrl+V in another gives the same shape with the
    // same keyframes; text that is no sequence changes nothing.
    void copy_and_paste_between_two_editors() {
        Editor first;
        first.keyed_box({0, 30, 90});
        // The current frame is 0, so the colour goes into that keyframe; 0x3366FF is 3368703, the
        // number seen in the copied text.
        first.view.model().set_colour(0x3366FF);  // stored into the keyframe at 0
        QTest::keyClick(&first.view, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // The copy carries its own format as well as plain text.
        QVERIFY(data->hasFormat("application/x-tamlor-sequence"));
        QVERIFY(data->text().startsWith("TEMPLATE Box\r\n0 0 3368703 "));

        Editor second;
        second.keyed_box({5});
        // The paste appends the shape as index 1 and selects it.
        QTest::keyClick(&second.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(second.doc.shape_count(), 2);
        QCOMPARE(second.view.model().selected, 1);
        for (int f : {0, 30, 90}) {
            QVERIFY(second.doc.frames.contains(1, f));
            QCOMPARE(second.doc.frames.get(1, f).points, first.doc.frames.get(0, f).points);
            QCOMPARE(second.doc.frames.get(1, f).colour, first.doc.frames.get(0, f).colour);
        }
        // The last frame follows the pasted keyframes to 90.
        QCOMPARE(second.doc.frames.last_frame, 90);
        // The whole paste is one undo step.
        QCOMPARE(second.frame.action(ID_EDIT_UNDO)->text(), QString("&Undo Paste\tCtrl+Z"));

        const std::string before = sequence_text(second.doc);
        // None of these texts changes the document; Shift+Insert pastes like Ctrl+V.
        for (const char* garbage :
             {"hello world", "TEMPLATE Nowhere\r\n0 0 255 0 1 1 1 2 2\r\n", ""}) {
            QGuiApplication::clipboard()->setText(garbage);
            QTest::keyClick(&second.view, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(sequence_text(second.doc), before);
        }
        // After the loop the status bar shows the general message.
        QCOMPARE(second.frame.statusBar()->currentMessage(),
                 QString("The clipboard holds no shapes of a sequence; nothing was pasted"));
        QGuiApplication::clipboard()->setText("TEMPLATE Nowhere\r\n0 0 255 0 1 1 1 2 2\r\n");
        // A sequence whose template is unknown gets a message naming the template.
        QTest::keyClick(&second.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(second.frame.statusBar()->currentMessage(),
                 QString("The template \"Nowhere\" of the pasted shapes is not in template.set; "
                         "nothing was pasted"));

        // Cut is Copy then Delete form without the question, taken back by Undo.
        QTest::keyClick(&first.view, Qt::Key_X, Qt::ControlModifier);
        // Cut asks nothing and removes the only shape.
        QCOMPARE(first.doc.shape_count(), 0);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("TEMPLATE Box"));
        // Undo restores the shape with all its keyframes, as the pasted copy in the second editor
        // shows.
        QTest::keyClick(&first.view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(first.doc.shape_count(), 1);
        QCOMPARE(first.doc.frames.get(0, 90).points, second.doc.frames.get(1, 90).points);
    }

    // The window's close button during a render asks whether to cancel it,
    // and closes once the render has stopped and removed what it began.
    void closing_during_a_render_asks_to_cancel_it() {
        Editor e;
        // Keyframes up to 6000 make the render last long enough to close during it.
        e.keyed_box({0, 6000});
        // Saving first leaves no unsaved work, so the only question at closing is about the
        // render.
        QVERIFY(e.view.model().save_sequence(e.folder.file("saved.kfs")));
        const QString out = QString::fromStdString(e.folder.file("long"));
        QString asked;
        bool asked_while_rendering = false;
        // The handler runs when the progress window appears, while the render is under way; it
        // installs the question's watch, then sends a synchronous close event.
        WindowWatch<QProgressDialog> progress([&](QProgressDialog&) {
            DialogWatch<QMessageBox> yes([&](QMessageBox& box) {
                // Records whether the render was still running when the question came.
                asked_while_rendering = e.view.rendering();
                press(box, QMessageBox::Yes, &asked);
            });
            // As the window system asks when the close button is pressed.
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                e.frame.windowHandle());
        });
        QVERIFY(answer<RenderDlg>([&] { e.trigger(ID_ANIMATION_CREATE_BRIEFING); },
                                  [&](RenderDlg& d) {
                                      d.path_box()->setText(out);
                                      d.accept();
                                  }));
        QVERIFY(progress.fired());
        QVERIFY(asked_while_rendering);
        QCOMPARE(asked, QString("A briefing is being created. Cancel it and close?"));
        // The window hides only once the render has stopped, so the test waits for it.
        QTRY_VERIFY(!e.frame.isVisible());
        // The parts already begun are removed.
        QVERIFY(!std::filesystem::exists(e.folder.file("long/part0.dat")));
    }

    void closing_asks_about_unsaved_keyframes_data() {
        // One row per answer to the closing question, with whether the window should close.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true;
        QTest::newRow("save") << int(QMessageBox::Save) << true;
    }

    void closing_asks_about_unsaved_keyframes() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Editor e;
        // Closing with nothing changed asks nothing; the window is shown again for the real test.
        e.frame.close();  // nothing changed: no question
        QVERIFY(!e.frame.isVisible());
        e.frame.show();
        e.keyed_box({0});
        const QString file = QString::fromStdString(e.folder.file("kept.kfs"));
        QString question;
        // The save dialog appears only after Save, and then saves to kept.kfs.
        DialogWatch<QFileDialog> save_as([&](QFileDialog& d) { choose_file(d, file); });
        // Written with `::` because the fetched int named `answer` hides the helper.
        QVERIFY(::answer<QMessageBox>(
            [&] { e.frame.close(); },
            [&](QMessageBox& box) { press(box, QMessageBox::StandardButton(answer), &question); }));
        // Only Save opens the file dialog and writes the file; Cancel keeps the window up.
        QCOMPARE(save_as.fired(), answer == QMessageBox::Save);
        QCOMPARE(question, QString("The animation has changes that are not saved. Save them?"));
        QCOMPARE(!e.frame.isVisible(), closed);
        QCOMPARE(std::filesystem::exists(file.toStdString()), answer == QMessageBox::Save);
    }

    void about_shows_the_program_icon() {
        Editor e;
        QVERIFY(answer<CAboutDlg>([&] { e.trigger(ID_APP_ABOUT); },
                                  [](CAboutDlg& d) {
                                      // The title is compared with its leading spaces as the
                                      // dialog sets it.
                                      QCOMPARE(d.windowTitle(),
                                               QString("       About the program"));
                                      bool icon = false;
                                      // Passes when at least one label in the dialog holds a
                                      // pixmap.
                                      for (QLabel* l : d.findChildren<QLabel*>())
                                          icon = icon || !l->pixmap().isNull();
                                      QVERIFY(icon);
                                      d.accept();
                                  }));
    }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
