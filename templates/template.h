#pragma once

#include <string>

#include "geometry/ctrl_point.h"
#include "language/code.h"

// A compiled template: its prototype slots (P control points, then scalar
// slots) and its drawing program.  Shared read-only by every shape made from it.
struct FSHAPE_TPL {
    int point_count = 0;
    CTRL_POINTS slots;
    FORTH::CODE code;

    // Rebuilds slots and point_count by running the slot definition program
    // once on N all-zero slots.  May raise error (compile kinds 5..7 or any
    // run-time kind); what was built before the error stays.
    void define_slots(int n, int p, const std::string& definition);
    // Recompiles code with P0.. and S0.. declared.  May raise kinds 5..7.
    void set_code(const std::string& text);
};
