// tamlor-template run: compiles a piece of template code and runs it once.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "base/number_text.h"
#include "geometry/ctrl_point.h"
#include "language/builtins.h"
#include "language/machine.h"
#include "tools/console/console_report.h"
#include "tools/template/commands.h"
#include "tools/template/print_path.h"

namespace {

// More slots than any template has; the bound keeps a mistyped count from
// declaring millions of variables.
constexpr int kMaxSlots = 10000;

constexpr const char* kUsage = "usage: tamlor-template run [--points N] [--scalars M] TEXT\n";

void print_help() {
    std::cout << kUsage << R"(
Compiles TEXT as template code with the variables P0..P(N-1) and S0..S(M-1)
declared, and runs it once: P variables hold the point (0, 0), S variables the
number 0, and N + M control slots are there for PIVOT and SPECIAL to rewrite.
Prints the stack (bottom first) and the path the code drew:

  stack <depth>
  number <v> | point <x> <y> | path <wind> <count> and its elements
  out <wind> <count>
    <CODE> x1 y1 x2 y2 x3 y3       (one line per element)

On an error it prints "error <kind> <message>" last (a compile error prints
only that line) and exits with 3.  Bad usage exits with 2.

The language: tokens are separated by spaces, tabs and line ends, and run left
to right on a stack of numbers, points and paths.  A number such as 1.5, -2,
1e3 or 1d3 pushes itself; a variable name pushes its value and NAME= stores
the top value into NAME (declaring it).  "[ x,y,type ... ]" is a path literal:
type 6 moves, 2 draws a line, three 4s draw a cubic curve.  Words:

)";
    // The word list comes from the language's builtin table. Names are padded to 13 columns so the
    // help text lines up, and a longer name is left whole, which pushes its help text further
    // right.
    for (const FORTH::BUILTIN& word : FORTH::builtin_words()) {
        std::string name = word.name;
        name.resize(std::max<size_t>(name.size(), 13), ' ');
        std::cout << "  " << name << ' ' << word.help << '\n';
    }
}

int bad_usage(const std::string& why) {
    return usage_error("tamlor-template run", why, kUsage, "the language");
}

// Accepts a count from 0 to kMaxSlots inclusive. Text that parse_integer refuses, a negative count
// or a larger one gives nothing, and the caller reports it as bad usage.
std::optional<int> slot_count(std::string_view text) {
    int n = 0;
    if (!parse_integer(text, n) || n < 0 || n > kMaxSlots) return std::nullopt;
    return n;
}

// A value that is neither a number nor a point is taken as a path and printed with its elements
// under the header.
void print_value(std::ostream& out, const FORTH::FVALUE& v) {
    if (FORTH::is_number(v)) {
        out << "number " << number_text(v.number()) << '\n';
    } else if (FORTH::is_point(v)) {
        const PNT p = v.point();
        out << "point " << number_text(p.x) << ' ' << number_text(p.y) << '\n';
    } else {
        const PATH& path = FORTH::path_of(v);
        out << "path " << path.wind << ' ' << path.count << '\n';
        print_elements(out, path);
    }
}

// The stack is printed bottom first, then the path the code drew, in the format that print_help
// describes.
void print_state(std::ostream& out, const FORTH::FMACHINE& m, const PATH& drawn) {
    out << "stack " << m.stack.size() << '\n';
    for (const FORTH::FVALUE& v : m.stack) print_value(out, v);
    out << "out " << drawn.wind << ' ' << drawn.count << '\n';
    print_elements(out, drawn);
}

void print_error(std::ostream& out, const error& e) {
    out << "error " << e.error_kind << ' ' << e.message() << '\n';
    // The fuller text, when there is one, goes to the user's terminal.
    if (!e.detail().empty()) std::cerr << "tamlor-template run: " << e.detail() << '\n';
}

}  // namespace

int run_command(int argc, char** argv) {
    int points = 0;
    int scalars = 0;
    std::optional<std::string> text;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_help();
            return 0;
        }
        // The prefix test also catches "--pointsx". The exact check on the text before '=' then
        // refuses it as an unknown option, while "--points=5" passes.
        int* count = arg.starts_with("--points")    ? &points
                     : arg.starts_with("--scalars") ? &scalars
                                                    : nullptr;
        if (count) {
            std::string_view option = arg.substr(0, arg.find('='));
            if (option != "--points" && option != "--scalars")
                return bad_usage("unknown option " + std::string(arg));
            std::string_view value;
            // option is shorter than arg only when '=' was present, so the value is the text after
            // it. That text may be empty, and it goes to slot_count like any other value.
            if (option.size() < arg.size()) {
                value = arg.substr(option.size() + 1);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return bad_usage(std::string(option) + " needs a count");
            }
            std::optional<int> n = slot_count(value);
            if (!n) {
                return bad_usage(std::string(option) + " takes a whole number 0.." +
                                 std::to_string(kMaxSlots) + ", not '" + std::string(value) + "'");
            }
            *count = *n;
            continue;
        }
        // '--' takes the next argument as the code even when it starts with '-'. It works only
        // before any code and when an argument follows it; a trailing '--' with no code yet
        // becomes the code itself.
        if (arg == "--" && i + 1 < argc && !text) {
            text = argv[++i];
            continue;
        }
        // A second piece of code is refused rather than joined to the first.
        if (text) return bad_usage("give the code as one argument (quote it)");
        text = std::string(arg);  // anything else, "-2 ABS" included, is code
    }
    if (!text) return bad_usage("no code to run");

    FORTH::CODE code;
    // Output is collected here and written to stdout in one piece, while the fuller error text
    // goes straight to stderr.
    std::ostringstream out;
    try {
        // The variables are declared before compiling, so TEXT can name P0..P(N-1) and S0..S(M-1).
        // A compile error prints only the error line, since nothing ran.
        code.clear();
        code.declare_points(points);
        code.declare_scalars(scalars);
        code.compile(*text);
    } catch (const error& e) {
        print_error(out, e);
        std::cout << out.str();
        return 3;
    }

    FORTH::FMACHINE machine(&code);
    machine.load_variables();
    PATH drawn(2);
    drawn.reset();
    machine.targets.push_back(&drawn);
    // There are N + M control slots, as the help text promises, bound with the point count N.
    CTRL_POINTS slots(points + scalars);
    machine.bind_slots(points, slots);
    try {
        machine.run();
    } catch (const error& e) {
        print_state(out, machine, drawn);
        print_error(out, e);
        std::cout << out.str();
        return 3;
    }
    print_state(out, machine, drawn);
    std::cout << out.str();
    return 0;
}
