// tamlor-batch: renders every sequence of a batch file into briefing files,
// without a window.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "animation/sequence_document.h"
#include "base/report.h"
#include "render/batch.h"
#include "render/console_progress.h"
#include "tools/console/console_report.h"

namespace {

const char kHelp[] =
    "Usage: tamlor-batch BATCHFILE\n"
    "\n"
    "Renders every sequence named in BATCHFILE into briefing files (part<k>.dat\n"
    "with the packed masks, part<k>.off with the index lines), as the editor does\n"
    "when it is started with a batch file.  template.set and strlng.ini are read\n"
    "from the current directory; paths in the batch file are relative to it too.\n"
    "\n"
    "Batch file format: one sequence per line,\n"
    "    OUTPUT_FOLDER SEQUENCE_FILE [P1 [P2 [P3]]]\n"
    "separated by blanks.  The folder (and its parents) is created; P1, P2 and P3\n"
    "are the frames where parts 1, 2 and 3 begin (part 0 begins at frame 0; a\n"
    "missing or 0 number begins no part).  Leading blanks are ignored, lines\n"
    "starting with # are comments, and \\ separates folders like /.\n"
    "\n"
    "Example:\n"
    "    # mission 3: the landing, in three parts\n"
    "    briefing/m3 sequences/m3.kfs 120 240\n"
    "    briefing/m4 sequences/m4.kfs\n"
    "\n"
    "Progress goes to standard output, problems to standard error (file and line).\n"
    "Exit status: 0 when every line was read, loaded and rendered; 1 when a line was\n"
    "bad, a sequence could not be loaded or rendered, or a problem was reported on the\n"
    "way (a template error, a template missing from template.set or no font for a\n"
    "text: the briefing is written, but a shape draws less than it should); the other\n"
    "lines still run.\n"
    "2 when the batch file cannot be opened or the arguments are wrong.\n";

}  // namespace

int main(int argc, char** argv) {
    // Help is given only when it is the one argument; it goes to standard output with status 0.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    // A missing, extra or empty argument ends with status 2 before anything is read.
    if (argc != 2 || argv[1][0] == '\0') {
        std::fputs("tamlor-batch: expected one batch file (see tamlor-batch --help)\n", stderr);
        return 2;
    }
    STDERR_REPORT report;
    // Unbuffered, so each progress text shows at once and stays in order with the problems
    // STDERR_REPORT writes to standard error.
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // every progress text shows at once
    // What the run is reading, for a message when memory runs out.
    std::string reading = "template.set";
    // reading names template.set until the document is built, then the batch file, then each job,
    // so the out-of-memory message names the last stage reached.
    try {
        SEQUENCE_DOCUMENT doc(report);
        CONSOLE_PROGRESS console(stdout);
        reading = argv[1];
        // Records each step's job, then passes the step to the console display and returns its
        // answer.
        auto progress = [&](const BATCH_STEP& step) {
            if (step.job) {
                reading = std::string(argv[1]) + ": sequence " + step.job->sequence + " into " +
                          step.job->output;
            }
            return console(step);
        };
        BATCH_STATUS status = run_batch(doc, argv[1], report, progress);
        // The batch status is the exit status.
        return static_cast<int>(status);
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        std::fprintf(stderr, "\ntamlor-batch: not enough memory while reading %s; stopped\n",
                     reading.c_str());
        return static_cast<int>(BATCH_STATUS::some_failed);
    }
}
