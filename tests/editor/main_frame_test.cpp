// The main window: title, menus, keys, tool bar, status bar, command routing.
#include "editor/main_frame.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include "editor/child_view.h"
#include "editor/command_table.h"
#include "editor/logic/command_ids.h"
#include "editor_fixture.h"

// Each slot builds its own CMainFrame inside a fresh EditorFolder and collects its reports in a
// COLLECTING_REPORT, so no test depends on another's window, files or messages.
class MainFrameTest : public QObject {
    Q_OBJECT

  private:
    // Flattens a menu into one string per action, with "-" for a separator, so a whole menu,
    // separators and their places included, is checked by a single QCOMPARE.
    static QStringList menu_texts(QMenu* menu) {
        QStringList texts;
        for (QAction* a : menu->actions()) texts << (a->isSeparator() ? "-" : a->text());
        return texts;
    }

  private Q_SLOTS:
    // Checks the window title as the window system gets it, the five menus with their items and
    // key labels, two status tips, the start-up status message and the keyboard-state panes.
    void title_and_menus() {
        EditorFolder folder;
        COLLECTING_REPORT messages;
        CMainFrame frame(QString(), &messages);
        // The frame is shown before its title is read, because windowHandle() gives no QWindow
        // until the native window exists.
        frame.show();
        // As the window system shows it: the unsaved mark only with unsaved work.
        QCOMPARE(frame.windowHandle()->title(),
                 QString("   Multilingual editor briefing animation"));
        // Setting the modified flag must add a trailing "*" to the system title; before this it
        // had none.
        frame.setWindowModified(true);
        QCOMPARE(frame.windowHandle()->title(),
                 QString("   Multilingual editor briefing animation*"));
        // The fixture's template set holds a Broken template, and start-up must have reported it
        // into messages.
        QVERIFY(take_broken_template_message(messages.items));
        // The menu bar's actions are the top-level menus, and the indexes 0 to 4 used below follow
        // the order checked on the next lines.
        const QList<QAction*> menus = frame.menuBar()->actions();
        QStringList titles;
        for (QAction* m : menus) titles << m->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "A&nimation", "&Help"}));
        QCOMPARE(menu_texts(menus[0]->menu()),
                 (QStringList{"&New sequence\tCtrl+N", "&Save sequence\tCtrl+S",
                              "Save sequence &as...\tCtrl+Shift+S", "&Load sequence\tCtrl+L",
                              "&Recent sequences", "-", "&Load background", "-", "&Exit"}));
        QCOMPARE(menu_texts(menus[1]->menu()),
                 (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X",
                              "C&opy\tCtrl+C", "&Paste\tCtrl+V", "-", "&Add form\tIns",
                              "&Delete form\tDel", "-", "&Copy form"}));
        QCOMPARE(menu_texts(menus[2]->menu()),
                 (QStringList{"&Toolbar", "&Status bar", "&Dialog Editor\tAlt-E", "Ti&meline", "-",
                              "Zoom &in\tCtrl++", "Zoom &out\tCtrl+-", "&Actual size\tCtrl+0",
                              "&Fit to window\tCtrl+9", "-", "O&nion skin"}));
        QCOMPARE(menu_texts(menus[3]->menu()),
                 (QStringList{"&Animate\tSpace", "Animation &stop\tEsc", "-",
                              "&Add keyframe\tNumLock +", "De&lete keyframe\tNumLock -",
                              "&Edit keyframe", "-", "&Next keyframe\tPgUp",
                              "&Previous keyframe\tPgDn", "-", "Create briefing"}));
        QCOMPARE(menu_texts(menus[4]->menu()), QStringList{"&About editor"});
        // Status tips are read through frame.action(id), the same lookup by command id that the
        // key and tool bar tests use.
        QCOMPARE(frame.action(ID_FILE_SAVE_SEQUENCE)->statusTip(),
                 QString("Save animation to file"));
        QCOMPARE(frame.action(ID_FILE_LOAD_SEQUENCE)->statusTip(),
                 QString("Download animation from file"));
        // Which template set is in use is said once, at start-up.
        QCOMPARE(frame.statusBar()->currentMessage(),
                 "Templates: " + QFileInfo("template.set").absoluteFilePath());
        // Only labels with text are kept, so blank panes and the order of the children do not
        // matter, only that all three indicators are present.
        QStringList panes;
        for (QLabel* l : frame.statusBar()->findChildren<QLabel*>())
            if (!l->text().isEmpty()) panes << l->text();
        QVERIFY(panes.contains("CAP") && panes.contains("NUM") && panes.contains("SCRL"));
    }

    // One row per key binding; inert marks a command whose action must be disabled in a new
    // editor.
    void keys_send_their_commands_and_inert_ones_are_disabled_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("inert");
        // A local struct keeps the table compact; each QKeyCombination becomes a QKeySequence only
        // when the row is added.
        struct Row {
            const char* name;
            QKeyCombination key;
            int id;
            bool inert;
        } rows[] = {
            {"Ctrl+C", Qt::CTRL | Qt::Key_C, ID_EDIT_COPY, false},
            {"Alt+E", Qt::ALT | Qt::Key_E, ID_VIEW_DIALOG_EDITOR, false},
            {"Ctrl+L", Qt::CTRL | Qt::Key_L, ID_FILE_LOAD_SEQUENCE, false},
            {"Ctrl+S", Qt::CTRL | Qt::Key_S, ID_FILE_SAVE_SEQUENCE, false},
            {"Ctrl+Shift+S", Qt::CTRL | Qt::SHIFT | Qt::Key_S, ID_FILE_SAVE_SEQUENCE_AS, false},
            {"Ctrl+N", Qt::CTRL | Qt::Key_N, ID_FILE_NEW_SEQUENCE, false},
            {"Ctrl+V", Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE, false},
            {"keypad +", Qt::KeypadModifier | Qt::Key_Plus, ID_ANIMATION_ADD_KEYFRAME, false},
            // Undo and Redo: nothing to take yet.
            {"Alt+Backspace", Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO, true},
            {"Ctrl+Y", Qt::CTRL | Qt::Key_Y, ID_EDIT_REDO, true},
            {"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, ID_EDIT_REDO, true},
            {"Delete", QKeyCombination(Qt::Key_Delete), ID_EDIT_DELETE_FORM, false},
            {"Shift+Delete", Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT, false},
            {"Escape", QKeyCombination(Qt::Key_Escape), ID_ANIMATION_STOP, false},
            {"F6", QKeyCombination(Qt::Key_F6), ID_NEXT_PANE, true},
            {"Shift+F6", Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE, true},
            {"Insert", QKeyCombination(Qt::Key_Insert), ID_EDIT_ADD_FORM, false},
            {"Ctrl+Insert", Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY, false},
            {"Shift+Insert", Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE, false},
            {"Page Down", QKeyCombination(Qt::Key_PageDown), ID_ANIMATION_PREVIOUS_KEYFRAME, false},
            {"Page Up", QKeyCombination(Qt::Key_PageUp), ID_ANIMATION_NEXT_KEYFRAME, false},
            {"Enter", QKeyCombination(Qt::Key_Return), ID_ENTER, true},
            {"Space", QKeyCombination(Qt::Key_Space), ID_ANIMATION_ANIMATE, false},
            {"keypad -", Qt::KeypadModifier | Qt::Key_Minus, ID_ANIMATION_DELETE_KEYFRAME, false},
            {"Tab", QKeyCombination(Qt::Key_Tab), ID_SHAPE_NEXT, false},
            {"Ctrl+X", Qt::CTRL | Qt::Key_X, ID_EDIT_CUT, false},
            {"Ctrl+Z", Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO, true},
            {"Ctrl++", Qt::CTRL | Qt::Key_Plus, ID_VIEW_ZOOM_IN, false},
            {"Ctrl+=", Qt::CTRL | Qt::Key_Equal, ID_VIEW_ZOOM_IN, false},
            {"Ctrl+-", Qt::CTRL | Qt::Key_Minus, ID_VIEW_ZOOM_OUT, false},
            {"Ctrl+0", Qt::CTRL | Qt::Key_0, ID_VIEW_ACTUAL_SIZE, false},
            {"Ctrl+9", Qt::CTRL | Qt::Key_9, ID_VIEW_FIT_TO_WINDOW, false},
        };
        // The row name becomes the test tag, so a failure names the key that broke.
        for (const Row& r : rows) QTest::newRow(r.name) << QKeySequence(r.key) << r.id << r.inert;
    }

    // A command may have several keys, for example Ctrl+C and Ctrl+Insert both reach ID_EDIT_COPY,
    // so the key need only be one of the action's shortcuts, and the action's data must carry its
    // own id.
    void keys_send_their_commands_and_inert_ones_are_disabled() {
        QFETCH(QKeySequence, key);
        QFETCH(int, id);
        QFETCH(bool, inert);
        EditorFolder folder;
        COLLECTING_REPORT messages;  // the set's Broken template, told at start-up
        CMainFrame frame(QString(), &messages);
        QAction* action = frame.action(id);
        QVERIFY(action);
        QVERIFY(action->shortcuts().contains(key));
        QCOMPARE(action->isEnabled(), !inert);
        QCOMPARE(action->data().toInt(), id);
    }

    // Checks the tool bar's buttons, their order, icons and enabled state, where the bar may dock,
    // and three tool tips.
    void tool_bar_buttons_in_order() {
        EditorFolder folder;
        COLLECTING_REPORT messages;  // the set's Broken template, told at start-up
        CMainFrame frame(QString(), &messages);
        // The bar shows the program's table of buttons, 0 for a separator.
        const QList<int> expected(tool_bar_ids().begin(), tool_bar_ids().end());
        QList<int> ids;
        // A separator is recorded as 0 and then skipped, matching tool_bar_ids(), which uses 0 for
        // a separator.
        for (QAction* a : frame.tool_bar()->actions()) {
            ids << (a->isSeparator() ? 0 : a->data().toInt());
            if (a->isSeparator()) continue;
            // The button's id is the failure message, so a missing icon names its command.
            QVERIFY2(!a->icon().isNull(), qPrintable(QString::number(a->data().toInt())));
            // Of the buttons, only the print command is expected to be disabled.
            const bool inert = a->data().toInt() == ID_FILE_PRINT;
            QCOMPARE(a->isEnabled(), !inert);
        }
        QCOMPARE(ids, expected);
        // The bar must be movable to any area and starts in the top area.
        QVERIFY(frame.tool_bar()->isMovable());
        QCOMPARE(frame.tool_bar()->allowedAreas(), Qt::AllToolBarAreas);
        QCOMPARE(frame.toolBarArea(frame.tool_bar()), Qt::TopToolBarArea);
        // Tool tips: the string table's where it has one, else the menu text
        // without its mnemonic and key label.
        QCOMPARE(frame.action(ID_EDIT_CUT)->toolTip(), QString("Cut"));
        // Add form and Animation stop come from their menu texts "&Add form\tIns" and "Animation
        // &stop\tEsc", with the "&" and the key label taken off.
        QCOMPARE(frame.action(ID_EDIT_ADD_FORM)->toolTip(), QString("Add form"));
        QCOMPARE(frame.action(ID_ANIMATION_STOP)->toolTip(), QString("Animation stop"));
    }

    // With three shapes, Tab and the ID_SHAPE_NEXT action move the same selection: 1 after Tab, 2
    // after the action, then back to 0 after Tab, wrapping past the last shape.
    void tab_and_the_tool_bar_reach_shape_next() {
        EditorFolder folder;
        COLLECTING_REPORT messages;  // the set's Broken template, told at start-up
        CMainFrame frame(QString(), &messages);
        frame.show();
        // Waiting until the window is exposed lets focus and the key click below reach the view.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        SEQUENCE_DOCUMENT& doc = frame.view()->document();
        doc.add_shape("Box");
        doc.add_shape("Box");
        doc.add_shape("Bars");
        // The view has focus before Tab; Qt normally spends Tab on moving focus, so the test also
        // checks the view still has it afterwards.
        frame.view()->setFocus();
        QTest::keyClick(frame.view(), Qt::Key_Tab);
        QCOMPARE(frame.view()->model().selected, 1);
        QVERIFY2(frame.view()->hasFocus(), "Tab moved the focus away");
        frame.action(ID_SHAPE_NEXT)->trigger();
        QCOMPARE(frame.view()->model().selected, 2);
        // The Bars shape at index 2 brings two parameter bars, and the Box at index 0 brings none.
        QCOMPARE(frame.view()->param_bars().size(), 2u);
        QTest::keyClick(frame.view(), Qt::Key_Tab);
        QCOMPARE(frame.view()->model().selected, 0);
        QCOMPARE(frame.view()->param_bars().size(), 0u);
    }

    // The Toolbar and Status bar items start checked and hide or show their bars, with the check
    // mark following; Exit closes the window.
    void view_toggles_and_exit() {
        EditorFolder folder;
        COLLECTING_REPORT messages;  // the set's Broken template, told at start-up
        CMainFrame frame(QString(), &messages);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QAction* tool_bar = frame.action(ID_VIEW_TOOLBAR);
        QAction* status_bar = frame.action(ID_VIEW_STATUS_BAR);
        QVERIFY(tool_bar->isChecked() && status_bar->isChecked());
        tool_bar->trigger();
        QVERIFY(frame.tool_bar()->isHidden());
        QVERIFY(!tool_bar->isChecked());
        tool_bar->trigger();
        QVERIFY(!frame.tool_bar()->isHidden() && tool_bar->isChecked());
        status_bar->trigger();
        QVERIFY(frame.statusBar()->isHidden() && !status_bar->isChecked());
        // After Exit the frame must no longer be visible.
        frame.action(ID_APP_EXIT)->trigger();
        QVERIFY(!frame.isVisible());
    }
};

// QTEST_MAIN supplies main() and the application object; the .moc include is needed because a
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
