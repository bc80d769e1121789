#include "editor/command_table.h"

#include <QtGlobal>

#include "editor/logic/command_ids.h"

#define TEXT(text) QT_TRANSLATE_NOOP("CMainFrame", text)

const std::vector<COMMAND_ENTRY>& command_entries() {
    static const std::vector<COMMAND_ENTRY> entries = {
        {ID_FILE_SAVE_SEQUENCE, TEXT("&Save sequence\tCtrl+S"), TEXT("Save animation to file"),
         nullptr, false},
        {ID_FILE_LOAD_SEQUENCE, TEXT("&Load sequence\tCtrl+L"),
         TEXT("Download animation from file"), nullptr, false},
        {ID_FILE_LOAD_BACKGROUND, TEXT("&Load background"), nullptr, nullptr, false},
        {ID_APP_EXIT, TEXT("&Exit"), TEXT("Exit the program and save the changes\nExit"), nullptr,
         false},
        {ID_EDIT_ADD_FORM, TEXT("&Add form\tIns"), nullptr, "add_form", false},
        {ID_EDIT_DELETE_FORM, TEXT("&Delete form\tDel"), nullptr, "delete_form", false},
        {ID_EDIT_COPY_FORM, TEXT("&Copy form"), nullptr, "copy_form", false},
        {ID_VIEW_TOOLBAR, TEXT("&Toolbar"), TEXT("Show or hide the toolbar\nToggle ToolBar"),
         nullptr, false},
        {ID_VIEW_STATUS_BAR, TEXT("&Status bar"),
         TEXT("Show or hide the status bar\nToggle StatusBar"), nullptr, false},
        {ID_VIEW_DIALOG_EDITOR, TEXT("&Dialog Editor\tAlt-E"), nullptr, "key_editor", false},
        {ID_ANIMATION_ANIMATE, TEXT("&Animate\tSpace"), nullptr, "play", false},
        {ID_ANIMATION_STOP, TEXT("Animation &stop\tEsc"), nullptr, "stop", false},
        {ID_ANIMATION_ADD_KEYFRAME, TEXT("&Add keyframe\tNumLock +"), nullptr, "add_key", false},
        {ID_ANIMATION_DELETE_KEYFRAME, TEXT("De&lete keyframe\tNumLock -"), nullptr, "delete_key",
         false},
        {ID_ANIMATION_EDIT_KEYFRAME, TEXT("&Edit keyframe"), nullptr, nullptr, false},
        {ID_ANIMATION_NEXT_KEYFRAME, TEXT("&Next keyframe\tPgUp"), nullptr, "next_key", false},
        {ID_ANIMATION_PREVIOUS_KEYFRAME, TEXT("&Previous keyframe\tPgDn"), nullptr, "previous_key",
         false},
        {ID_ANIMATION_CREATE_BRIEFING, TEXT("Create briefing"), nullptr, nullptr, false},
        {ID_APP_ABOUT, TEXT("&About editor"),
         TEXT("Show the program's information and version number\nInfo"), "about", false},
        {ID_SHAPE_NEXT, nullptr, nullptr, "shape_next", false},
        {ID_SHAPE_WIDTH, nullptr, nullptr, "width", false},
        {ID_SHAPE_COLOUR, nullptr, nullptr, "colour", false},
        {ID_SHAPE_ALPHA, nullptr, nullptr, "alpha", false},
        {ID_EDIT_CUT, nullptr, TEXT("Cut the selection and put it on the Clipboard\nCut"), "cut",
         true},
        {ID_EDIT_COPY, nullptr, TEXT("Copy the selection and put it on the Clipboard\nCopy"),
         "copy", true},
        {ID_EDIT_PASTE, nullptr, TEXT("Insert Clipboard contents\nPaste"), "paste", true},
        {ID_FILE_PRINT, nullptr, nullptr, "print", true},
        {ID_EDIT_UNDO, nullptr, TEXT("Return to the last action\nUndo"), nullptr, true},
        {ID_NEXT_PANE, nullptr, TEXT("Switch to the next window pane\nNext Pane"), nullptr, true},
        {ID_PREV_PANE, nullptr, TEXT("Switch back to the previous window pane\nPrevious Pane"),
         nullptr, true},
        {ID_ENTER, nullptr, nullptr, nullptr, true},
    };
    return entries;
}

const std::vector<MENU_ENTRY>& menu_entries() {
    static const std::vector<MENU_ENTRY> menus = {
        {TEXT("&File"),
         {ID_FILE_SAVE_SEQUENCE, ID_FILE_LOAD_SEQUENCE, 0, ID_FILE_LOAD_BACKGROUND, 0,
          ID_APP_EXIT}},
        {TEXT("&Edit"), {ID_EDIT_ADD_FORM, ID_EDIT_DELETE_FORM, 0, ID_EDIT_COPY_FORM}},
        {TEXT("&View"), {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_DIALOG_EDITOR}},
        {TEXT("A&nimation"),
         {ID_ANIMATION_ANIMATE, ID_ANIMATION_STOP, 0, ID_ANIMATION_ADD_KEYFRAME,
          ID_ANIMATION_DELETE_KEYFRAME, ID_ANIMATION_EDIT_KEYFRAME, 0, ID_ANIMATION_NEXT_KEYFRAME,
          ID_ANIMATION_PREVIOUS_KEYFRAME, 0, ID_ANIMATION_CREATE_BRIEFING}},
        {TEXT("&Help"), {ID_APP_ABOUT}},
    };
    return menus;
}

const std::vector<ACCELERATOR>& accelerators() {
    static const std::vector<ACCELERATOR> keys = {
        {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
        {Qt::ALT | Qt::Key_E, ID_VIEW_DIALOG_EDITOR},
        {Qt::CTRL | Qt::Key_L, ID_FILE_LOAD_SEQUENCE},
        {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE_SEQUENCE},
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
    };
    return keys;
}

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
