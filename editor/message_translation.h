#pragma once

#include <QString>

#include "base/message.h"

// The core's messages as the editor shows them: in the language in use, with
// their arguments filled in and the reasons behind them translated too.
// Counts take the language's plural forms.
QString translated_message(const MESSAGE& message);

// The English text (the translations' source) the editor has for a kind;
// null for none, plain and system_error, which have none, and for the batch
// driver's two messages, which the string table holds.
const char* message_source(MESSAGE_KIND kind);
