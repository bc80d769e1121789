#include "language/machine.h"

#include <charconv>

namespace FORTH {

namespace {

// Room for the deepest stack that ordinary templates build, so that a run
// does not regrow it.
constexpr int kStackReserve = 32;

// Replaces the value in slot with a copy of value, reusing the slot's object
// when the types agree (binding runs once per variable per evaluation).
void assign(VALUE& slot, const FVALUE& value) {
    if (slot && slot->type() == value.type()) {
        if (is_number(value)) {
            static_cast<FVX<double>&>(*slot).value = static_cast<const FVX<double>&>(value).value;
            return;
        }
        if (is_point(value)) {
            static_cast<FVX<PNT>&>(*slot).value = static_cast<const FVX<PNT>&>(value).value;
            return;
        }
    }
    slot.reset(value.clone());
}

}  // namespace

FMACHINE::FMACHINE(const CODE* code_) : code(code_) {
    stack.reserve(kStackReserve);
}

FMACHINE::~FMACHINE() = default;

void FMACHINE::load_variables() {
    vars.clear();
    vars.reserve(code->var_init.size());
    for (const VALUE& v : code->var_init) vars.emplace_back(v->clone());
}

void FMACHINE::bind(std::string_view name, const FVALUE& value) {
    auto it = code->dictionary.find(name);
    if (it == code->dictionary.end()) return;
    // Only variable entries carry a variable index; a built-in of that name
    // (or variables not yet loaded) leaves nothing to bind.
    const FCALL& call = it->second;
    if (call.handler != fetch_var && call.handler != store_var) return;
    if (call.param < 0 || call.param >= static_cast<int>(vars.size())) return;
    assign(vars[call.param], value);
}

void FMACHINE::bind_slots(int point_count, CTRL_POINTS& slots) {
    shape_points = &slots;
    char name[16];
    const int size = static_cast<int>(slots.size());
    for (int j = 0; j < size; ++j) {
        const bool is_point_slot = j < point_count;
        name[0] = is_point_slot ? 'P' : 'S';
        auto [end, ec] =
            std::to_chars(name + 1, name + sizeof name, is_point_slot ? j : j - point_count);
        std::string_view key(name, end - name);
        if (is_point_slot) {
            bind(key, FVX<PNT>(position(slots, j)));
        } else {
            bind(key, FVX<double>(slots[j].u));
        }
    }
}

void FMACHINE::run() {
    // Every fetch indexes vars directly; a caller that skipped load_variables
    // gets the initial values rather than reads past the end.
    for (size_t i = vars.size(); i < code->var_init.size(); ++i)
        vars.emplace_back(code->var_init[i]->clone());
    for (const FCALL& call : code->program) call.handler(*this, call.param);
}

void FMACHINE::raise(int kind) {
    throw error(kind);
}

void FMACHINE::raise(int kind, std::string detail) {
    throw error(kind, std::move(detail));
}

void FMACHINE::raise_no_target() {
    raise(kStackUnderflow, "No output path to draw on");
}

void push_literal(FMACHINE& m, int param) {
    m.stack.emplace_back(m.code->literals[param]->clone());
}

void fetch_var(FMACHINE& m, int param) {
    m.stack.emplace_back(m.vars[param]->clone());
}

void store_var(FMACHINE& m, int param) {
    if (m.stack.empty()) m.raise(kStackUnderflow);
    m.vars[param] = std::move(m.stack.back());
    m.stack.pop_back();
}

void undefined_word(FMACHINE& m, int param) {
    m.raise(kUndefinedFunction, "Undefined function called: " + m.code->undefined_names[param]);
}

}  // namespace FORTH
