// tamlor-template: compiles, runs and checks template-language code.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "tools/template/commands.h"

namespace {

// One entry of the dispatch table: the word after the program name, the function that receives the
// arguments after that word, and the text shown in the command list.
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

// What the command was reading, for a message when memory runs out.
std::string subject(const SUBCOMMAND& c, int argc, char** argv) {
    std::string text = std::string("tamlor-template ") + c.name;
    // argc counts the program and the command, so argc >= 3 means at least one argument follows.
    // For example, "tamlor-template run --points 3 DUP" gives "tamlor-template run DUP".
    if (argc >= 3) text += std::string(" ") + argv[argc - 1];
    return text;
}

// Output that did not reach its destination (a full disk, a closed pipe) is a
// failure even when everything else went well.
int finish(int status) {
    std::cout.flush();
    // The C++ stream is flushed first so its buffered text reaches stdout before stdout's own
    // error state is tested. A failure turns status 0 into 1 and keeps any non-zero status.
    const bool written = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written) return status;
    std::fprintf(stderr, "tamlor-template: cannot write the standard output: %s\n",
                 std::strerror(errno));
    return status == 0 ? 1 : status;
}

int run(const SUBCOMMAND& c, int argc, char** argv) {
    try {
        // Dropping the program name and the command word means each subcommand sees its first own
        // argument as argv[0].
        return finish(c.run(argc - 2, argv + 2));
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: not enough memory\n", subject(c, argc, argv).c_str());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const SUBCOMMAND& c : kSubcommands) {
            // Command names are matched before --help, so "-h" or "--help" after a command reaches
            // the subcommand.
            if (std::strcmp(argv[1], c.name) == 0) return run(c, argc, argv);
        }
        if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
            usage(stdout);
            return finish(0);
        }
        std::fprintf(stderr, "tamlor-template: unknown command '%s'\n\n", argv[1]);
    }
    // No command at all, or an unknown one, prints the list to stderr and exits with 2, as bad
    // usage.
    usage(stderr);
    return 2;
}
