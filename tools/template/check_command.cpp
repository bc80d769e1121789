// tamlor-template check: loads a template file and lists what it defines.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "language/error.h"
#include "templates/template_loader.h"
#include "tools/console/console_report.h"
#include "tools/template/commands.h"

namespace {

constexpr const char* kUsage = "usage: tamlor-template check [FILE]\n";

constexpr const char* kHelp =
    "Loads FILE (default ./template.set) as the editor does and prints one line\n"
    "per template in library order:\n"
    "  NAME<TAB>SLOTS<TAB>POINTS[<TAB>error KIND MESSAGE]\n"
    "Every problem (file cannot be read, bad counts, a template's error with its\n"
    "full text) is also reported on stderr with file and line.\n"
    "Exit status: 0 all templates loaded cleanly, 1 some template or block had an\n"
    "error or the file holds no template, 2 the file cannot be read (or is no text\n"
    "file) or the usage is wrong.\n";

int bad_usage(const std::string& why) {
    return usage_error("tamlor-template check", why, kUsage);
}

}  // namespace

int check_command(int argc, char** argv) {
    std::string file = "template.set";
    int files = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s\n%s", kUsage, kHelp);
            return 0;
        }
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            return bad_usage(std::string("unknown option '") + argv[i] + "'");
        }
        file = argv[i];
        ++files;
    }
    if (files > 1) return bad_usage("one file at a time");

    COLLECTING_REPORT report;
    TemplateLoader library(file, report);
    // Every report goes to stderr with its file and line; a language error
    // is also listed with its template below.
    for (const REPORT_ITEM& item : report.items)
        std::fprintf(stderr, "%s\n", item.format().c_str());
    if (!library.loaded()) return 2;

    for (const auto& [name, tpl] : library.by_name) {
        std::cout << name << '\t' << tpl.slots.size() << '\t' << tpl.point_count;
        for (const TEMPLATE_ERROR& e : library.errors) {
            if (e.name != name) continue;
            std::cout << "\terror " << e.kind << ' ' << error(e.kind).message();
            break;
        }
        std::cout << '\n';
    }
    // Every problem in a file that was read was reported: a block's error or
    // refusal, or a file that holds no template.
    return report.items.empty() ? 0 : 1;
}
