#include "language/code.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/text.h"
#include "language/builtins.h"
#include "language/error.h"
#include "language/number_syntax.h"

namespace FORTH {

namespace {

bool is_separator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Point types of a path literal, with the close-figure bit (1) cleared.
constexpr int kPointLine = 2;
constexpr int kPointBezier = 4;
constexpr int kPointMove = 6;

// The third number of a path-literal point, truncated and with its lowest bit
// cleared; anything that is not one of the known types comes out as 0.
int point_type(double t) {
    double whole = std::trunc(t);
    if (!(whole >= 0 && whole < 8)) return 0;  // also refuses NaN before the cast
    return static_cast<int>(whole) & ~1;
}

// "P0", "S12": the letter and the index in decimal.
std::string slot_variable(char letter, int j) {
    char buf[16] = {letter};
    auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, j);
    return std::string(buf, end);
}

}  // namespace

CODE::CODE() {
    clear();
}

CODE::~CODE() = default;

void CODE::clear() {
    undefined_names.clear();
    var_init.clear();
    literals.clear();
    program.clear();
    dictionary.clear();
    point_vars_.clear();
    scalar_vars_.clear();
    register_builtins();
}

void CODE::register_builtins() {
    for (const BUILTIN& word : builtin_words()) define(word.name, word.handler, word.param);
}

void CODE::define(const std::string& name, HANDLER handler, int param) {
    const FCALL call{handler, param};
    dictionary.insert_or_assign(name, call);
    note_definition(name, call);
}

void CODE::note_definition(const std::string& name, const FCALL& call) {
    // Only "P" or "S" followed by a decimal index without leading zeros is a
    // slot's name ("P0", "S12"; not "P01", "P-1" nor "P").
    if (name.size() < 2 || (name[0] != 'P' && name[0] != 'S')) return;
    if (!is_digit_char(name[1]) || (name[1] == '0' && name.size() > 2)) return;
    const INTEGER_TEXT index = scan_integer(std::string_view(name).substr(1));
    if (index.length != name.size() - 1) return;
    // The tables below are sized by the number, so a name no slot can have
    // ("P1000000000") is refused rather than allowed to claim gigabytes.
    if (index.value >= kMaxSlots) {
        throw error(kNumberOutOfRange,
                    MESSAGE(MESSAGE_KIND::slot_name_beyond_limit, {name, kMaxSlots}));
    }
    const int j = static_cast<int>(index.value);
    std::vector<int>& v = name[0] == 'P' ? point_vars_ : scalar_vars_;
    if (static_cast<int>(v.size()) <= j) v.resize(j + 1, -1);
    const bool is_variable = call.handler == fetch_var || call.handler == store_var;
    v[j] = is_variable ? call.param : -1;
}

void CODE::declare(const std::string& name, const FVALUE& initial) {
    const std::string key = name + "=";
    auto it = dictionary.find(key);
    if (it == dictionary.end()) {
        var_init.push_back(initial);
        const int i = static_cast<int>(var_init.size()) - 1;
        define(key, store_var, i);
        define(name, fetch_var, i);
        return;
    }
    var_init[it->second.param] = initial;
}

void CODE::declare_points(int n) {
    for (int j = 0; j < n; ++j) declare(slot_variable('P', j), FVALUE(0.0));
}

void CODE::declare_scalars(int n) {
    for (int j = 0; j < n; ++j) declare(slot_variable('S', j), FVALUE(0.0));
}

void CODE::compile(std::string_view text) {
    literal_state = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_separator(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !is_separator(text[i])) ++i;
        if (i > start) compile_token(text.substr(start, i - start));
    }
}

void CODE::compile_token(std::string_view token) {
    if (token.empty()) return;  // compile never makes one; nothing to compile
    if (token == "[") {
        if (literal_state != 0) throw error(kPathBeginUnexpected);
        literal_path.reset();
        literal_state = 1;
        return;
    }
    if (token == "]") {
        if (literal_state != 1) throw error(kPathEndUnexpected);
        // The outline closes back to its first point.  An empty literal has no
        // first point and stays empty.
        if (literal_path.count > 0) {
            const ArtBpath& first = literal_path[0];
            const double x = first.x1, y = first.y1;
            literal_path.append(ART_MOVETO, x, y, x, y, x, y);
        }
        literals.emplace_back(literal_path);
        program.push_back({push_literal, static_cast<int>(literals.size()) - 1});
        literal_state = 0;
        return;
    }
    if (literal_state > 0) {
        double n[3];
        if (scan_three_floats(token, n) < 3) throw error(kThreeNumsUnexpected);
        const double x = n[0], y = n[1];
        switch (point_type(n[2])) {
            case kPointMove:
                literal_path.append(ART_MOVETO, x, y, x, y, x, y);
                break;
            case kPointLine:
                literal_path.append(ART_LINETO, x, y, x, y, x, y);
                break;
            case kPointBezier:
                curve_buffer[literal_state - 1] = PNT(x, y);
                if (literal_state == 3) {
                    literal_path.append(ART_CURVETO, curve_buffer[0], curve_buffer[1],
                                        curve_buffer[2]);
                    literal_state = 1;
                } else {
                    ++literal_state;
                }
                break;
            default:
                break;  // unknown point types are skipped
        }
        return;
    }
    // A number token: optional sign, digits with an optional point, an
    // exponent of e, E, d or D.
    if (std::optional<double> number = parse_real(token, true)) {
        literals.emplace_back(*number);
        program.push_back({push_literal, static_cast<int>(literals.size()) - 1});
        return;
    }
    if (token.back() == '=') declare(std::string(token.substr(0, token.size() - 1)), FVALUE(0.0));
    auto it = dictionary.find(token);
    if (it != dictionary.end()) {
        program.push_back(it->second);
        return;
    }
    undefined_names.emplace_back(token);
    program.push_back({undefined_word, static_cast<int>(undefined_names.size()) - 1});
}

}  // namespace FORTH
