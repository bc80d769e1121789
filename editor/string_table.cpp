/*
 * Holds the editor's ids with their English texts, translated in the "CMainFrame" context.
 * string_source finds an id's source text, and load_string returns its translation. Many texts
 * hold two parts separated by a newline. The "%s" in the two batch texts is where
 * string_table_message puts its argument. The table is searched linearly at each call, and nothing
 * is cached.
 */
#include "editor/string_table.h"

#include <QCoreApplication>

#include "editor/logic/command_ids.h"

namespace {

// One row: an id and the English text that is the translation key for it.
struct STRING_ENTRY {
    // Ids are matched in table order, so the first row with an id wins. IDS_MAIN_TITLE and
    // IDS_APP_TITLE carry the same text, and because translate keys by context and source text,
    // one translation serves both.
    int id;
    // The context given to QT_TRANSLATE_NOOP must stay "CMainFrame", the one load_string passes,
    // or the translation tools and the run-time lookup will not meet.
    const char* text;
};

// The translations know these texts in the main window's context, which
// loads them.  The toolkit's standard prompts stand complete, also those of
// commands the editor does not offer.
// clang-format off
const STRING_ENTRY kStrings[] = {
    {IDS_MAIN_TITLE, QT_TRANSLATE_NOOP("CMainFrame", "   Multilingual editor briefing animation")},
    {IDS_CANNOT_OPEN_FILE, QT_TRANSLATE_NOOP("CMainFrame", "Cannot open file: %s")},
    {IDS_BAD_BATCH_LINE, QT_TRANSLATE_NOOP("CMainFrame", "Bad batchfile line:\n%s")},
    {ID_FILE_SAVE_SEQUENCE, QT_TRANSLATE_NOOP("CMainFrame", "Save animation to file")},
    {ID_FILE_LOAD_SEQUENCE, QT_TRANSLATE_NOOP("CMainFrame", "Download animation from file")},
    {ID_FILE_NEW_SEQUENCE, QT_TRANSLATE_NOOP("CMainFrame", "Start a new animation with the same templates")},
    {ID_FILE_SAVE_SEQUENCE_AS, QT_TRANSLATE_NOOP("CMainFrame", "Save animation to a file of another name")},
    {ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("CMainFrame", "Magnify the view\nZoom in")},
    {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("CMainFrame", "Reduce the view\nZoom out")},
    {ID_VIEW_ACTUAL_SIZE, QT_TRANSLATE_NOOP("CMainFrame", "Show the canvas at its actual size\nActual size")},
    {ID_VIEW_FIT_TO_WINDOW, QT_TRANSLATE_NOOP("CMainFrame", "Show the whole canvas in the window\nFit to window")},
    {ID_VIEW_ONION_SKIN, QT_TRANSLATE_NOOP("CMainFrame", "Show the selected form faintly at its keyframes before and after this frame\nOnion skin")},
    {IDS_APP_TITLE, QT_TRANSLATE_NOOP("CMainFrame", "   Multilingual editor briefing animation")},
    {IDS_IDLE_MESSAGE, QT_TRANSLATE_NOOP("CMainFrame", "Ready")},
    {57632, QT_TRANSLATE_NOOP("CMainFrame", "Erase the selection\nErase")},
    {57633, QT_TRANSLATE_NOOP("CMainFrame", "Erase everything\nErase All")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("CMainFrame", "Copy the selection and put it on the Clipboard\nCopy")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("CMainFrame", "Cut the selection and put it on the Clipboard\nCut")},
    {57636, QT_TRANSLATE_NOOP("CMainFrame", "Find the specified text\nFind")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CMainFrame", "Insert Clipboard contents\nPaste")},
    {57640, QT_TRANSLATE_NOOP("CMainFrame", "Repeat the last action\nRepeat")},
    {57641, QT_TRANSLATE_NOOP("CMainFrame", "Replace the specified text with another\nReplace")},
    {57642, QT_TRANSLATE_NOOP("CMainFrame", "Select the entire document\nSelect All")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CMainFrame", "Return to the last action\nUndo")},
    {57644, QT_TRANSLATE_NOOP("CMainFrame", "Repeat the last action\nRedo")},
    {57653, QT_TRANSLATE_NOOP("CMainFrame", "Splits the active window into parts\nSplit")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "Show the program's information and version number\nInfo")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "Exit the program and save the changes\nExit")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("CMainFrame", "Switch to the next window pane\nNext Pane")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("CMainFrame", "Switch back to the previous window pane\nPrevious Pane")},
    {IDS_INDICATOR_EXT, QT_TRANSLATE_NOOP("CMainFrame", "EXT")},
    {IDS_INDICATOR_CAPS, QT_TRANSLATE_NOOP("CMainFrame", "CAP")},
    {IDS_INDICATOR_NUM, QT_TRANSLATE_NOOP("CMainFrame", "NUM")},
    {IDS_INDICATOR_SCRL, QT_TRANSLATE_NOOP("CMainFrame", "SCRL")},
    {IDS_INDICATOR_OVR, QT_TRANSLATE_NOOP("CMainFrame", "OVR")},
    {IDS_INDICATOR_REC, QT_TRANSLATE_NOOP("CMainFrame", "REC")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the toolbar\nToggle ToolBar")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the status bar\nToggle StatusBar")},
    {ID_VIEW_TIMELINE, QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the timeline of every shape's keyframes\nTimeline")},
    {61184, QT_TRANSLATE_NOOP("CMainFrame", "Change the window size")},
    {61185, QT_TRANSLATE_NOOP("CMainFrame", "Change the window position")},
    {61186, QT_TRANSLATE_NOOP("CMainFrame", "Reduce the window to an icon")},
    {61187, QT_TRANSLATE_NOOP("CMainFrame", "Enlarge the window to full size")},
    {61188, QT_TRANSLATE_NOOP("CMainFrame", "Switch to the next document window")},
    {61189, QT_TRANSLATE_NOOP("CMainFrame", "Switch to the previous document window")},
    {61190, QT_TRANSLATE_NOOP("CMainFrame", "Close the active window and prompts to save the documents")},
    {61202, QT_TRANSLATE_NOOP("CMainFrame", "Restore the window to normal size")},
    {61203, QT_TRANSLATE_NOOP("CMainFrame", "Activate task list")},
};
// clang-format on

}  // namespace

// Returns the untranslated text, or null for an id the table lacks.
const char* string_source(int id) {
    for (const STRING_ENTRY& entry : kStrings)
        if (entry.id == id) return entry.text;
    return nullptr;
}

// An unknown id gives an empty string. A known id without a translation gives its English source,
// since translate falls back to the source text.
QString load_string(int id) {
    const char* source = string_source(id);
    return source ? QCoreApplication::translate("CMainFrame", source) : QString();
}
