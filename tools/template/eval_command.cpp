// tamlor-template eval: makes a shape of one template, poses it and prints
// the path its evaluation draws.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "language/error.h"
#include "render/shape_outline.h"
#include "shapes/evaluation_errors.h"
#include "shapes/shape.h"
#include "templates/template_loader.h"
#include "tools/console/console_report.h"
#include "tools/template/commands.h"
#include "tools/template/print_path.h"

namespace {

constexpr const char* kUsage = "usage: tamlor-template eval FILE NAME [X,Y ...] [--params V ...]\n";

constexpr const char* kHelp =
    "Loads the template file FILE, makes a shape of template NAME, places its\n"
    "slots 0, 1, ... at the given points in order (as dragging their handles\n"
    "does), sets its scalar parameters 0, 1, ... to the given values (as the\n"
    "parameter bars do, usually 0 to 1) and evaluates it into a path with the\n"
    "odd-even rule.  Prints 'out WIND COUNT' and one line per element:\n"
    "  CODE x1 y1 x2 y2 x3 y3\n"
    "On a template-language error the path drawn so far is printed, then\n"
    "'error KIND MESSAGE'.\n"
    "Exit status: 0 evaluated, 3 language error, 2 unknown template or bad usage.\n";

// A whole decimal number, in the C locale's notation whatever the user's
// (no d exponent: that is the template language's alone).
bool parse_number(const std::string& text, double& out) {
    // out is written only when parse_real accepts the text, so a refused word leaves the caller's
    // value as it was.
    const std::optional<double> value = parse_real(text);
    if (value) out = *value;
    return value.has_value();
}

bool parse_point(const std::string& text, PNT& out) {
    // Splits at the first comma: "1.5,-2" gives (1.5, -2), and everything after that comma is
    // handed over whole as y. With no comma the word is not a point.
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    return parse_number(text.substr(0, comma), out.x) &&
           parse_number(text.substr(comma + 1), out.y);
}

int bad_usage(const std::string& why) {
    return usage_error("tamlor-template eval", why, kUsage);
}

}  // namespace

int eval_command(int argc, char** argv) {
    // The first two words are FILE and NAME. Later words are points until --params, and parameter
    // values after it. A second --params only keeps parameter mode on. Every other word, a leading
    // '-' included, is parsed as a point or a value.
    std::vector<std::string> words;
    std::vector<PNT> points;
    std::vector<double> params;
    bool in_params = false;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s\n%s", kUsage, kHelp);
            return 0;
        }
        if (arg == "--params") {
            if (words.size() < 2) return bad_usage("FILE and NAME come before --params");
            in_params = true;
            continue;
        }
        if (words.size() < 2) {
            words.push_back(arg);
        } else if (in_params) {
            double v;
            if (!parse_number(arg, v)) return bad_usage("not a parameter value: '" + arg + "'");
            params.push_back(v);
        } else {
            PNT p;
            if (!parse_point(arg, p)) return bad_usage("not a point X,Y: '" + arg + "'");
            points.push_back(p);
        }
    }
    if (words.size() < 2) return bad_usage("FILE and NAME are required");
    const std::string& file = words[0];
    const std::string& name = words[1];

    COLLECTING_REPORT report;
    TemplateLoader library(file, report);
    // When the file did not load, its first report is printed as the reason, and the lookup below
    // still runs.
    if (!library.loaded()) std::fprintf(stderr, "%s\n", report.items.front().format().c_str());
    auto found = library.by_name.find(name);
    if (found == library.by_name.end()) {
        std::fprintf(stderr, "tamlor-template eval: %s defines no template named \"%s\"\n",
                     file.c_str(), name.c_str());
        return 2;
    }
    // Problems of other templates are check's business; this one's matter.
    for (const TEMPLATE_ERROR& e : library.errors) {
        if (e.name != name) continue;
        // Errors of this template are reported but do not stop its evaluation.
        std::fprintf(stderr, "%s:%d: template \"%s\" did not load cleanly: error %d: %s\n",
                     file.c_str(), e.line, name.c_str(), e.kind, e.message.text().c_str());
    }
    FSHAPE shape(found->second);
    const int scalar_count = shape.param_count();
    // Fewer points or parameters than the shape takes are accepted, and the remaining slots and
    // parameters are left untouched. Only an excess is bad usage.
    if (static_cast<int>(points.size()) > shape.slot_count()) {
        return bad_usage("template \"" + name + "\" has " + std::to_string(shape.slot_count()) +
                         " slots, " + std::to_string(points.size()) + " points given");
    }
    if (static_cast<int>(params.size()) > scalar_count) {
        return bad_usage("template \"" + name + "\" has " + std::to_string(scalar_count) +
                         " parameters, " + std::to_string(params.size()) + " given");
    }
    for (size_t i = 0; i < points.size(); ++i) {
        shape.set_point(static_cast<int>(i), points[i].x, points[i].y);
    }
    for (size_t j = 0; j < params.size(); ++j) shape.set_param(static_cast<int>(j), params[j]);

    PATH out;
    EVALUATION_ERRORS errors;
    RAND_SEQUENCE random;
    // Prepared as the renderer prepares it: an outline it refuses draws
    // nothing, so nothing is printed of it.
    if (!prepare_shape(shape, out, 0, name, random, errors).refused.empty()) out.reset();
    // The one template's first problem; one that let the evaluation finish
    // (no font for its text) is no error.
    const bool ok = errors.errors.empty() || errors.errors.front().kind == kNotAnError;
    // The header and the elements are printed whether or not the evaluation failed, so on an error
    // the output shows what was drawn before it.
    std::cout << "out " << out.wind << ' ' << out.count << '\n';
    print_elements(std::cout, out);
    if (ok) return 0;
    const EVAL_ERROR& e = errors.errors.front();
    // The stdout line carries the kind's fixed message, not the evaluation's own text.
    const char* message = error(e.kind).message();
    std::cout << "error " << e.kind << ' ' << message << '\n';
    // The fuller text names what went wrong ("Undefined function called: X").
    if (const std::string text = e.message.text(); text != message)
        std::fprintf(stderr, "%s\n", text.c_str());
    // 3 marks a language error, kept apart from 2, which covers usage and lookup failures.
    return 3;
}
