// tamlor-template check: loads a template file and lists what it defines.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "commands.h"
#include "templates/template_loader.h"

namespace {

constexpr const char* kUsage =
    "usage: tamlor-template check [FILE]\n"
    "\n"
    "Loads FILE (default ./template.set) as the editor does and prints one line\n"
    "per template in library order:\n"
    "  NAME<TAB>SLOTS<TAB>POINTS[<TAB>error KIND MESSAGE]\n"
    "Other problems (file cannot be read, bad counts) go to stderr with file and line.\n"
    "Exit status: 0 all templates loaded cleanly, 1 some template or block had an\n"
    "error, 2 the file cannot be read or the usage is wrong.\n";

}  // namespace

int check_command(int argc, char** argv) {
    std::string file = "template.set";
    int files = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "tamlor-template check: unknown option '%s'\n\n%s", argv[i],
                         kUsage);
            return 2;
        }
        file = argv[i];
        ++files;
    }
    if (files > 1) {
        std::fprintf(stderr, "tamlor-template check: one file at a time\n\n%s", kUsage);
        return 2;
    }

    CollectingReport report;
    TemplateLoader library(file, report);
    // Language errors are listed with their template below; everything else
    // the loader reported goes to stderr.
    for (const REPORT_ITEM& item : report.items) {
        bool listed = false;
        for (const TEMPLATE_ERROR& e : library.errors) listed = listed || e.line == item.line;
        if (!listed) std::fprintf(stderr, "%s\n", item.format().c_str());
    }
    if (!library.loaded()) return 2;

    for (const auto& [name, tpl] : library.by_name) {
        std::cout << name << '\t' << tpl.slots.size() << '\t' << tpl.point_count;
        for (const TEMPLATE_ERROR& e : library.errors) {
            if (e.name != name) continue;
            std::cout << "\terror " << e.kind << ' ' << e.message;
            break;
        }
        std::cout << '\n';
    }
    return library.errors.empty() && library.rejected() == 0 ? 0 : 1;
}
