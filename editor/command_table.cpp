/*
 * Holds the editor's command tables as function-local statics, each built once on first call and
 * returned by reference, so every caller shares one copy for the program's life. The tables meet
 * only through command ids. command_entries gives each id its menu text, tool-bar image and inert
 * flag. menu_entries and tool_bar_ids lay ids out in order, with 0 as a separator, and
 * accelerators binds key combinations to ids. The texts are marked with QT_TRANSLATE_NOOP, so they
 * stay source texts here and are translated where they are shown.
 */
#include "editor/command_table.h"

#include <QtGlobal>

#include "editor/logic/command_ids.h"

// Each key named after "\t" in these texts is also bound to the same id in accelerators(), for
// example Ctrl+N to ID_FILE_NEW_SEQUENCE and NumLock + to the keypad plus for
// ID_ANIMATION_ADD_KEYFRAME. The two tables are written separately, so editing one leaves the
// other as it is.
const std::vector<COMMAND_ENTRY>& command_entries() {
    // ID_SHAPE_NEXT, ID_SHAPE_WIDTH, ID_SHAPE_COLOUR and ID_SHAPE_ALPHA have a null text, so they
    // appear only as tool-bar buttons. ID_FILE_PRINT is inert but has an image, so it shows as a
    // disabled button. ID_NEXT_PANE, ID_PREV_PANE and ID_ENTER have neither text nor image and are
    // inert, so they appear only as targets of F6, Shift+F6 and Return.
    static const std::vector<COMMAND_ENTRY> entries = {
        {ID_FILE_NEW_SEQUENCE, QT_TRANSLATE_NOOP("CMainFrame", "&New sequence\tCtrl+N"), nullptr,
         false},
        {ID_FILE_SAVE_SEQUENCE, QT_TRANSLATE_NOOP("CMainFrame", "&Save sequence\tCtrl+S"), nullptr,
         false},
        {ID_FILE_SAVE_SEQUENCE_AS,
         QT_TRANSLATE_NOOP("CMainFrame", "Save sequence &as...\tCtrl+Shift+S"), nullptr, false},
        {ID_FILE_LOAD_SEQUENCE, QT_TRANSLATE_NOOP("CMainFrame", "&Load sequence\tCtrl+L"), nullptr,
         false},
        {ID_FILE_LOAD_BACKGROUND, QT_TRANSLATE_NOOP("CMainFrame", "&Load background"), nullptr,
         false},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "&Exit"), nullptr, false},
        {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CMainFrame", "&Undo\tCtrl+Z"), nullptr, false},
        {ID_EDIT_REDO, QT_TRANSLATE_NOOP("CMainFrame", "&Redo\tCtrl+Y"), nullptr, false},
        {ID_EDIT_ADD_FORM, QT_TRANSLATE_NOOP("CMainFrame", "&Add form\tIns"), "add_form", false},
        {ID_EDIT_DELETE_FORM, QT_TRANSLATE_NOOP("CMainFrame", "&Delete form\tDel"), "delete_form",
         false},
        {ID_EDIT_COPY_FORM, QT_TRANSLATE_NOOP("CMainFrame", "&Copy form"), "copy_form", false},
        {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("CMainFrame", "&Toolbar"), nullptr, false},
        {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("CMainFrame", "&Status bar"), nullptr, false},
        {ID_VIEW_DIALOG_EDITOR, QT_TRANSLATE_NOOP("CMainFrame", "&Dialog Editor\tAlt-E"),
         "key_editor", false},
        {ID_VIEW_TIMELINE, QT_TRANSLATE_NOOP("CMainFrame", "T&imeline"), nullptr, false},
        {ID_ANIMATION_ANIMATE, QT_TRANSLATE_NOOP("CMainFrame", "&Animate\tSpace"), "play", false},
        {ID_ANIMATION_STOP, QT_TRANSLATE_NOOP("CMainFrame", "Animation &stop\tEsc"), "stop", false},
        {ID_ANIMATION_ADD_KEYFRAME, QT_TRANSLATE_NOOP("CMainFrame", "&Add keyframe\tNumLock +"),
         "add_key", false},
        {ID_ANIMATION_DELETE_KEYFRAME,
         QT_TRANSLATE_NOOP("CMainFrame", "De&lete keyframe\tNumLock -"), "delete_key", false},
        {ID_ANIMATION_EDIT_KEYFRAME, QT_TRANSLATE_NOOP("CMainFrame", "&Edit keyframe"), nullptr,
         false},
        {ID_ANIMATION_NEXT_KEYFRAME, QT_TRANSLATE_NOOP("CMainFrame", "&Next keyframe\tPgUp"),
         "next_key", false},
        {ID_ANIMATION_PREVIOUS_KEYFRAME,
         QT_TRANSLATE_NOOP("CMainFrame", "&Previous keyframe\tPgDn"), "previous_key", false},
        {ID_ANIMATION_CREATE_BRIEFING, QT_TRANSLATE_NOOP("CMainFrame", "Create briefing"), nullptr,
         false},
        {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "&About editor"), "about", false},
        {ID_SHAPE_NEXT, nullptr, "shape_next", false},
        {ID_SHAPE_WIDTH, nullptr, "width", false},
        {ID_SHAPE_COLOUR, nullptr, "colour", false},
        {ID_SHAPE_ALPHA, nullptr, "alpha", false},
        {ID_EDIT_CUT, QT_TRANSLATE_NOOP("CMainFrame", "Cu&t\tCtrl+X"), "cut", false},
        {ID_EDIT_COPY, QT_TRANSLATE_NOOP("CMainFrame", "C&opy\tCtrl+C"), "copy", false},
        {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CMainFrame", "&Paste\tCtrl+V"), "paste", false},
        {ID_FILE_PRINT, nullptr, "print", true},
        {ID_NEXT_PANE, nullptr, nullptr, true},
        {ID_PREV_PANE, nullptr, nullptr, true},
        {ID_ENTER, nullptr, nullptr, true},
    };
    return entries;
}

// Each popup lists its items top to bottom, with 0 as a separator. ID_FILE_RECENT_MENU in the File
// menu has no entry in command_entries(), so it gets no text, image or inert flag from there.
const std::vector<MENU_ENTRY>& menu_entries() {
    static const std::vector<MENU_ENTRY> menus = {
        {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
         {ID_FILE_NEW_SEQUENCE, ID_FILE_SAVE_SEQUENCE, ID_FILE_SAVE_SEQUENCE_AS,
          ID_FILE_LOAD_SEQUENCE, ID_FILE_RECENT_MENU, 0, ID_FILE_LOAD_BACKGROUND, 0, ID_APP_EXIT}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Edit"),
         {ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
          ID_EDIT_ADD_FORM, ID_EDIT_DELETE_FORM, 0, ID_EDIT_COPY_FORM}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&View"),
         {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_DIALOG_EDITOR, ID_VIEW_TIMELINE}},
        {QT_TRANSLATE_NOOP("CMainFrame", "A&nimation"),
         {ID_ANIMATION_ANIMATE, ID_ANIMATION_STOP, 0, ID_ANIMATION_ADD_KEYFRAME,
          ID_ANIMATION_DELETE_KEYFRAME, ID_ANIMATION_EDIT_KEYFRAME, 0, ID_ANIMATION_NEXT_KEYFRAME,
          ID_ANIMATION_PREVIOUS_KEYFRAME, 0, ID_ANIMATION_CREATE_BRIEFING}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {ID_APP_ABOUT}},
    };
    return menus;
}

// Several keys send one command. Ctrl+C and Ctrl+Insert copy, Ctrl+V and Shift+Insert paste, and
// Ctrl+X and Shift+Delete cut. Ctrl+Z and Alt+Backspace undo, and Ctrl+Y and Ctrl+Shift+Z redo.
const std::vector<ACCELERATOR>& accelerators() {
    // The plus and minus bindings carry Qt::KeypadModifier, so only the numeric pad's plus and
    // minus add and delete keyframes, not the same keys on the main keyboard.
    static const std::vector<ACCELERATOR> keys = {
        {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
        {Qt::ALT | Qt::Key_E, ID_VIEW_DIALOG_EDITOR},
        {Qt::CTRL | Qt::Key_L, ID_FILE_LOAD_SEQUENCE},
        {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE_SEQUENCE},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, ID_FILE_SAVE_SEQUENCE_AS},
        {Qt::CTRL | Qt::Key_N, ID_FILE_NEW_SEQUENCE},
        {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
        {Qt::KeypadModifier | Qt::Key_Plus, ID_ANIMATION_ADD_KEYFRAME},
        {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
        {QKeyCombination(Qt::Key_Delete), ID_EDIT_DELETE_FORM},
        {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
        {QKeyCombination(Qt::Key_Escape), ID_ANIMATION_STOP},
        {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE},
        {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
        {QKeyCombination(Qt::Key_Insert), ID_EDIT_ADD_FORM},
        {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
        {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
        {QKeyCombination(Qt::Key_PageDown), ID_ANIMATION_PREVIOUS_KEYFRAME},
        {QKeyCombination(Qt::Key_PageUp), ID_ANIMATION_NEXT_KEYFRAME},
        {QKeyCombination(Qt::Key_Return), ID_ENTER},
        {QKeyCombination(Qt::Key_Space), ID_ANIMATION_ANIMATE},
        {Qt::KeypadModifier | Qt::Key_Minus, ID_ANIMATION_DELETE_KEYFRAME},
        {QKeyCombination(Qt::Key_Tab), ID_SHAPE_NEXT},
        {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
        {Qt::CTRL | Qt::Key_Y, ID_EDIT_REDO},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, ID_EDIT_REDO},
    };
    return keys;
}

// Every id here has an image in command_entries(), including the inert ID_FILE_PRINT, which is
// shown disabled. Previous keyframe comes before next keyframe, left to right.
const std::vector<int>& tool_bar_ids() {
    static const std::vector<int> ids = {
        ID_EDIT_CUT,
        ID_EDIT_COPY,
        ID_EDIT_PASTE,
        0,
        ID_FILE_PRINT,
        0,
        ID_APP_ABOUT,
        0,
        ID_SHAPE_NEXT,
        0,
        ID_EDIT_ADD_FORM,
        ID_EDIT_DELETE_FORM,
        ID_EDIT_COPY_FORM,
        0,
        ID_SHAPE_WIDTH,
        ID_SHAPE_COLOUR,
        ID_SHAPE_ALPHA,
        0,
        ID_ANIMATION_ADD_KEYFRAME,
        ID_ANIMATION_DELETE_KEYFRAME,
        ID_VIEW_DIALOG_EDITOR,
        0,
        ID_ANIMATION_ANIMATE,
        ID_ANIMATION_STOP,
        ID_ANIMATION_PREVIOUS_KEYFRAME,
        ID_ANIMATION_NEXT_KEYFRAME,
    };
    return ids;
}
