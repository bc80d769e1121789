#include "language/machine.h"

#include <string>

namespace FORTH {

namespace {

// Room for the deepest stack that ordinary templates build, so that a run
// does not regrow it.
constexpr int kStackReserve = 32;

// Every shape evaluation makes a machine.  The (empty) arrays of the last
// machine that ended on this thread go to the next one, so that evaluating
// does not allocate them again each time.
struct SPARE_ARRAYS {
    VALUE_ARRAY stack;
    VALUE_ARRAY vars;
    std::vector<PATH*> targets;
};
thread_local SPARE_ARRAYS recycled;

// Larger arrays are let go rather than kept for the rest of the thread.
constexpr size_t kMaxSpare = 1024;

template <class ARRAY>
void keep_spare(ARRAY& from, ARRAY& spare_array) {
    from.clear();
    if (from.capacity() <= kMaxSpare && from.capacity() > spare_array.capacity())
        spare_array.swap(from);
}

}  // namespace

FMACHINE::FMACHINE(const CODE* code_) : code(code_) {
    SPARE_ARRAYS& s = recycled;
    stack.swap(s.stack);
    vars.swap(s.vars);
    targets.swap(s.targets);
    if (stack.capacity() < kStackReserve) stack.reserve(kStackReserve);
}

FMACHINE::~FMACHINE() {
    stack.clear();
    vars.clear();
    SPARE_ARRAYS& s = recycled;
    keep_spare(stack, s.stack);
    keep_spare(vars, s.vars);
    keep_spare(targets, s.targets);
}

void FMACHINE::load_variables() {
    vars.clear();
    vars.reserve(code->var_init.size());
    for (const FVALUE& v : code->var_init) vars.push_copy(v);
}

void FMACHINE::bind(std::string_view name, const FVALUE& value) {
    auto it = code->dictionary.find(name);
    if (it == code->dictionary.end()) return;
    // Only variable entries carry a variable index; a built-in of that name
    // (or variables not yet loaded) leaves nothing to bind.
    const FCALL& call = it->second;
    if (call.handler != fetch_var && call.handler != store_var) return;
    if (call.param < 0 || call.param >= static_cast<int>(vars.size())) return;
    vars[call.param] = value;
}

void FMACHINE::bind_slots(int point_count, CTRL_POINTS& slots) {
    shape_points = &slots;
    // What bind("P" j, ...) and bind("S" k, ...) would do, with the variable
    // indexes the code already knows for those names.
    const int size = static_cast<int>(slots.size());
    for (int j = 0; j < size; ++j) {
        const bool is_point_slot = j < point_count;
        const int i = is_point_slot ? code->slot_variable_index('P', j)
                                    : code->slot_variable_index('S', j - point_count);
        if (i < 0 || i >= static_cast<int>(vars.size())) continue;
        if (is_point_slot)
            vars[i].set(position(slots, j));
        else
            vars[i].set(slots[j].u);
    }
}

void FMACHINE::run() {
    // Every fetch indexes vars directly; a caller that skipped load_variables
    // gets the initial values rather than reads past the end.
    for (size_t i = vars.size(); i < code->var_init.size(); ++i) vars.push_copy(code->var_init[i]);
    // Operand pushes are most of a program: they are done here, without the
    // indirect call that every word costs.
    for (const FCALL& call : code->program) {
        if (call.handler == fetch_var)
            push_copy(vars[call.param]);
        else if (call.handler == push_literal)
            push_copy(code->literals[call.param]);
        else
            call.handler(*this, call.param);
    }
}

long long FMACHINE::path_elements_held() const {
    long long held = 0;
    for (const VALUE_ARRAY* values : {&stack, &vars})
        for (const FVALUE& v : *values)
            if (is_path(v)) held += path_of(v).count;
    for (const PATH* t : targets) held += t->count;
    return held;
}

void FMACHINE::charge_paths(long long adding) {
    const long long held = path_elements_held();
    if (adding > kMaxHeldPathElements - held) {
        raise(kPathTooLong,
              MESSAGE(MESSAGE_KIND::paths_too_large, {held + adding, kMaxHeldPathElements}));
    }
}

void FMACHINE::raise(int kind) {
    throw error(kind);
}

void FMACHINE::raise(int kind, MESSAGE detail) {
    throw error(kind, std::move(detail));
}

void FMACHINE::raise_no_target() {
    raise(kStackUnderflow, MESSAGE_KIND::no_output_path);
}

void push_literal(FMACHINE& m, int param) {
    m.push_copy(m.code->literals[param]);
}

void fetch_var(FMACHINE& m, int param) {
    m.push_copy(m.vars[param]);
}

void store_var(FMACHINE& m, int param) {
    if (m.stack.empty()) m.raise(kStackUnderflow);
    m.vars[param] = std::move(m.stack.back());
    m.stack.pop_back();
}

void undefined_word(FMACHINE& m, int param) {
    m.raise(kUndefinedFunction,
            MESSAGE(MESSAGE_KIND::undefined_function_called, {m.code->undefined_names[param]}));
}

}  // namespace FORTH
