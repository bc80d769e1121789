// tamlor-template: compiles, runs and checks template-language code.

#include <cstdio>
#include <cstring>

#include "tools/template/commands.h"

namespace {

struct SUBCOMMAND {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* summary;
};

constexpr SUBCOMMAND kSubcommands[] = {
    {"run", run_command, "[--points N] [--scalars M] TEXT   compile and run template code"},
    {"check", check_command, "[FILE]   load a template file and list its templates"},
    {"eval", eval_command, "FILE NAME [X,Y ...] [--params V ...]   draw one template's shape"},
};

void usage(std::FILE* to) {
    std::fprintf(to, "usage: tamlor-template COMMAND [ARGS]\n\ncommands:\n");
    for (const SUBCOMMAND& c : kSubcommands) std::fprintf(to, "  %s %s\n", c.name, c.summary);
    std::fprintf(to, "\n'tamlor-template COMMAND --help' explains a command.\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const SUBCOMMAND& c : kSubcommands) {
            if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 2, argv + 2);
        }
        if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
            usage(stdout);
            return 0;
        }
        std::fprintf(stderr, "tamlor-template: unknown command '%s'\n\n", argv[1]);
    }
    usage(stderr);
    return 2;
}
