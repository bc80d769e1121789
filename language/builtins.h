#pragma once

#include <span>

#include "language/code.h"

namespace FORTH {

// One built-in word: its name, what runs, the fixed param, and a one-line
// description for help texts (stack effect first).
struct BUILTIN {
    const char* name;
    HANDLER handler;
    int param;
    const char* help;
};

// The 47 built-in words, in the order register_builtins defines them.
std::span<const BUILTIN> builtin_words();

}  // namespace FORTH
