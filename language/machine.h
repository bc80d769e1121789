#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geometry/ctrl_point.h"
#include "geometry/path.h"
#include "language/code.h"
#include "language/error.h"
#include "language/value.h"

namespace FORTH {

// The state of one run of a CODE.  Made, loaded, bound, run once, destroyed.
class FMACHINE {
public:
    std::vector<VALUE> stack;  // bottom first
    std::vector<VALUE> vars;   // by variable index
    const CODE* code;
    // Output targets; the top one is current.  Entries the caller pushed are
    // never owned; those "(" opened are owned by owned_targets until ")".
    std::vector<PATH*> targets;
    std::vector<std::unique_ptr<PATH>> owned_targets;
    CTRL_POINTS* shape_points = nullptr;  // rewritten by PIVOT and SPECIAL

    explicit FMACHINE(const CODE* code_) : code(code_) {}
    FMACHINE(const FMACHINE&) = delete;
    FMACHINE& operator=(const FMACHINE&) = delete;
    ~FMACHINE();

    void load_variables();
    // Stores a copy of value in the variable name, if the code declared it.
    void bind(const std::string& name, const FVALUE& value);
    // P0.. to the positions of the first point_count slots, S0.. to the u of the rest.
    void bind_slots(int point_count, CTRL_POINTS& slots);
    void run();

    // Typed stack access shared by every word.
    FVALUE& peek(int depth);
    void push_number(double d);
    void push_point(PNT p);
    void push_value(VALUE v);
    void pop_values(int n);
    [[noreturn]] void raise(int kind);

    // The current target; raises when there is none.
    PATH& target();
};

}  // namespace FORTH
