#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/ctrl_point.h"
#include "geometry/path.h"
#include "language/code.h"
#include "language/error.h"
#include "language/value.h"
#include "language/value_array.h"

namespace FORTH {

// The most path elements one evaluation may hold at once, in every path value
// on the stack and in variables and in every target: 2M elements of 56 bytes
// are about 110 MB, hundreds of times what any drawing on the 768 x 384
// canvas needs.  Without it a few hundred bytes of code that copy a large path
// over and over claim gigabytes.
constexpr long long kMaxHeldPathElements = 1 << 21;

// A target is measured against that bound each time a word draws on it once
// it holds this many elements; smaller ones are measured when "(" and ")" run,
// which keeps the common drawing words free of the count.
constexpr int kTargetMeasuredFrom = 4096;

// The state of one run of a CODE.  Made, loaded, bound, run once, destroyed.
class FMACHINE {
  public:
    VALUE_ARRAY stack;  // bottom first
    VALUE_ARRAY vars;   // by variable index
    const CODE* code;
    // Output targets; the top one is current.  Entries the caller pushed are
    // never owned; those "(" opened are owned by owned_targets until ")".
    std::vector<PATH*> targets;
    std::vector<std::unique_ptr<PATH>> owned_targets;
    CTRL_POINTS* shape_points = nullptr;  // rewritten by PIVOT and SPECIAL
    // Where problems go that do not end the run (no font for the text word's
    // text, which then draws nothing while the rest of the shape draws);
    // null drops them.
    std::vector<MESSAGE>* notices = nullptr;

    explicit FMACHINE(const CODE* code_);
    FMACHINE(const FMACHINE&) = delete;
    FMACHINE& operator=(const FMACHINE&) = delete;
    ~FMACHINE();

    void load_variables();
    // Stores a copy of value in the variable name, if the code declared it.
    void bind(std::string_view name, const FVALUE& value);
    // P0.. to the positions of the first point_count slots, S0.. to the u of the rest.
    void bind_slots(int point_count, CTRL_POINTS& slots);
    void run();

    // Typed stack access shared by every word.
    FVALUE& peek(int depth) {
        if (depth >= static_cast<int>(stack.size())) raise(kStackUnderflow);
        return stack[stack.size() - 1 - depth];
    }
    void push_number(double d) { stack.emplace_back(d); }
    void push_point(PNT p) { stack.emplace_back(p); }
    void push_path(PATH&& p) { stack.emplace_back(std::move(p)); }
    void push_value(FVALUE&& v) { stack.emplace_back(std::move(v)); }
    // Pushes a copy of v (which may be on the stack); a path copy counts
    // against kMaxHeldPathElements first.
    void push_copy(const FVALUE& v) {
        if (is_path(v)) [[unlikely]]
            charge_paths(path_of(v).count);
        stack.push_copy(v);
    }
    // Raises kPathTooLong (with the figures) when the path elements held now plus
    // `adding` would pass kMaxHeldPathElements.
    void charge_paths(long long adding);
    // Path elements in the stack, the variables and the targets.
    long long path_elements_held() const;
    void pop_values(int n) {
        if (n <= 0) return;
        if (n > static_cast<int>(stack.size())) raise(kStackUnderflow);
        drop(n);
    }
    // Destroys the top n values; the stack must hold them.
    void drop(int n) { stack.drop_top(n); }
    [[noreturn]] void raise(int kind);
    // Raises with a fuller message than the kind's fixed one.
    [[noreturn]] void raise(int kind, MESSAGE detail);

    // Raises kind 0 unless the stack holds at least n values.
    void require(int n) {
        if (n > static_cast<int>(stack.size())) raise(kStackUnderflow);
    }
    // The value at depth, of the named type; kind 0 if missing, 1 if mistyped.
    double& number_at(int depth) { return as_number(peek(depth)); }
    PNT& point_at(int depth) { return as_point(peek(depth)); }
    PATH& path_at(int depth) {
        FVALUE& v = peek(depth);
        if (!is_path(v)) raise(kTypeMismatch);
        return path_of(v);
    }

    // The current target; raises kind 0 when there is none.
    PATH& target() {
        if (targets.empty()) raise_no_target();
        PATH& t = *targets.back();
        if (t.count >= kTargetMeasuredFrom) [[unlikely]]
            charge_paths(0);
        return t;
    }

  private:
    [[noreturn]] void raise_no_target();
};

}  // namespace FORTH
