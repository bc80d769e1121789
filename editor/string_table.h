#pragma once

#include <QString>

// The editor's string table: its title, the batch messages, the idle text and
// command prompts, the lock-key indicators and the toolkit's standard prompts,
// each under its resource number.  A prompt is the status-bar text, then "\n"
// and the tool tip; a command's prompt has the command's number.
enum STRING_ID : int {
    IDS_MAIN_TITLE = 128,
    IDS_CANNOT_OPEN_FILE = 10000,  // "%s": the file, and why
    IDS_BAD_BATCH_LINE = 10001,    // "%s": the line
    IDS_APP_TITLE = 57344,
    IDS_IDLE_MESSAGE = 57345,
    IDS_INDICATOR_EXT = 59136,
    IDS_INDICATOR_CAPS = 59137,
    IDS_INDICATOR_NUM = 59138,
    IDS_INDICATOR_SCRL = 59139,
    IDS_INDICATOR_OVR = 59140,
    IDS_INDICATOR_REC = 59141,
};

// The English text (the translations' source), null when the table has none.
const char* string_source(int id);
// The text in the language in use; empty when the table has none.
QString load_string(int id);
