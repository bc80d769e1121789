#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/path.h"
#include "language/value.h"

namespace FORTH {

class FMACHINE;

// The most slots a template can have: every shape copies its template's
// slots and every keyframe stores one point per slot, so a count beyond this
// is a typing error, not a design.  "P" and "S" names beyond it are refused.
constexpr int kMaxSlots = 4096;

// A word's implementation: runs on the machine with the instruction's param.
using HANDLER = void (*)(FMACHINE& machine, int param);

// One compiled instruction, and the dictionary's entry for a name.
struct FCALL {
    HANDLER handler = nullptr;
    int param = 0;
};

// A compiled template program together with the state of its compiler.
class CODE {
  public:
    std::vector<FVALUE> literals;
    std::vector<FVALUE> var_init;
    std::vector<FCALL> program;
    // Byte-wise, case-sensitive; std::less<> lets bind look names up without
    // building a string.
    // Changed only through define (which keeps slot_variable_index current).
    std::map<std::string, FCALL, std::less<>> dictionary;
    std::vector<std::string> undefined_names;
    PATH literal_path{2};
    PNT curve_buffer[3];
    int literal_state = 0;

    CODE();  // empty, then clear(): knows the built-in words
    CODE(const CODE& other) = default;
    CODE& operator=(const CODE& other) = default;
    virtual ~CODE();

    void clear();
    void register_builtins();
    void define(const std::string& name, HANDLER handler, int param);
    void declare(const std::string& name, const FVALUE& initial);
    void declare_points(int n);   // P0 .. P(n-1), number 0
    void declare_scalars(int n);  // S0 .. S(n-1), number 0
    // Appends the compiled text; raises kinds 5..7 on a malformed path literal.
    void compile(std::string_view text);
    void compile_token(std::string_view token);

    // The variable index that the name "P" j (letter 'P') or "S" j (letter
    // 'S') reaches, or -1 when that name is not a variable: what bind would
    // find in the dictionary, kept up to date by define so that binding a
    // shape's slots needs no lookups by name.
    int slot_variable_index(char letter, int j) const {
        const std::vector<int>& v = letter == 'P' ? point_vars_ : scalar_vars_;
        return j >= 0 && j < static_cast<int>(v.size()) ? v[j] : -1;
    }

  private:
    void note_definition(const std::string& name, const FCALL& call);
    std::vector<int> point_vars_;   // by j, for "P" j
    std::vector<int> scalar_vars_;  // by j, for "S" j
};

// Handlers of the instructions that no built-in name reaches directly.
void push_literal(FMACHINE& m, int param);
void fetch_var(FMACHINE& m, int param);
void store_var(FMACHINE& m, int param);
void undefined_word(FMACHINE& m, int param);

}  // namespace FORTH
