#pragma once

// The editor's command identifiers.  The numbers are fixed: menus, tool bar,
// accelerators and the keyframe editor's buttons all carry them, and every
// one reaches a single handler per identifier.
enum COMMAND_ID : int {
    ID_SHAPE_NEXT = 32773,
    ID_ANIMATION_ANIMATE = 32774,
    ID_ENTER = 32775,  // the Enter accelerator's command: nothing handles it
    ID_ANIMATION_STOP = 32776,
    ID_ANIMATION_DELETE_KEYFRAME = 32779,
    ID_ANIMATION_EDIT_KEYFRAME = 32780,
    ID_ANIMATION_ADD_KEYFRAME = 32781,
    ID_ANIMATION_NEXT_KEYFRAME = 32785,
    ID_ANIMATION_PREVIOUS_KEYFRAME = 32786,
    ID_EDIT_ADD_FORM = 32789,
    ID_EDIT_DELETE_FORM = 32790,
    ID_VIEW_DIALOG_EDITOR = 32791,
    ID_FILE_SAVE_SEQUENCE = 32792,
    ID_FILE_LOAD_SEQUENCE = 32793,
    ID_FILE_LOAD_BACKGROUND = 32799,
    ID_SHAPE_WIDTH = 32800,
    ID_SHAPE_COLOUR = 32801,
    ID_EDIT_COPY_FORM = 32802,
    ID_ANIMATION_CREATE_BRIEFING = 32803,
    ID_SHAPE_ALPHA = 32804,
    ID_FILE_NEW_SEQUENCE = 32805,
    ID_FILE_SAVE_SEQUENCE_AS = 32806,
    // Where the File menu holds the recent sequences' submenu: no command.
    ID_FILE_RECENT_MENU = 32807,
    ID_VIEW_TIMELINE = 32813,
    // The view's zoom and onion skin.
    ID_VIEW_ZOOM_IN = 32820,
    ID_VIEW_ZOOM_OUT = 32821,
    ID_VIEW_ACTUAL_SIZE = 32822,
    ID_VIEW_FIT_TO_WINDOW = 32823,
    ID_VIEW_ONION_SKIN = 32824,

    // The windowing toolkit's own commands, at their customary numbers.
    ID_FILE_PRINT = 57607,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// Parameter bar j carries the control identifier kFirstParamBarId + j.
constexpr int kFirstParamBarId = 0x1111;
