#pragma once

#include <QKeyCombination>
#include <vector>

// The editor's commands as the main window presents them: their menu texts,
// tool-bar images and keys (their prompts are in the string table, under the
// command's number).  The texts are source texts of the CMainFrame
// translation context.
struct COMMAND_ENTRY {
    int id;
    const char* text;  // menu text ("\t" before the key's name); null: no menu item
    const char* icon;  // tool-bar image under :/icons/, null: no button
    bool inert;        // nothing handles it: shown disabled, its keys do nothing
};

struct MENU_ENTRY {
    const char* title;     // popup title (CMainFrame context)
    std::vector<int> ids;  // items top to bottom, 0 for a separator
};

struct ACCELERATOR {
    QKeyCombination key;
    int id;
};

const std::vector<COMMAND_ENTRY>& command_entries();
const std::vector<MENU_ENTRY>& menu_entries();
// In their stored order; several keys may send one command.
const std::vector<ACCELERATOR>& accelerators();
// Tool-bar buttons left to right, 0 for a separator.
const std::vector<int>& tool_bar_ids();
