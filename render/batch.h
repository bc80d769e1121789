#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "animation/sequence_document.h"
#include "base/report.h"
#include "render/briefing.h"

// One line of a batch file: "OUTPUT SEQUENCE [P1 [P2 [P3]]]".
struct BATCH_LINE {
    std::string output;    // output folder, as written
    std::string sequence;  // sequence file, as written
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
};

enum class LINE_KIND { comment, bad, job };

// The longest text field a batch line may hold; longer ones make the line bad.
constexpr size_t kMaxBatchField = 4095;

// Reads one line (without its line end; leading white space allowed, and left
// out where a report quotes the line).  Blank lines and lines with fewer than
// two fields are bad; a "#" after the leading white space makes a comment.  Numbers are an optional
// sign and digits; reading stops at the first one that is not, and it and the rest count as 0.
// Values beyond the int range are clamped.
LINE_KIND parse_batch_line(std::string_view line, BATCH_LINE& out);

// A path of a batch file as this system reads it: "\" separates folders
// like "/", so batch files written for other systems work unchanged.
std::string native_path(std::string_view path);

// Creates the folder and every parent: every prefix ending before a "/" or
// "\" and then the whole path.  Existing folders are no error; a folder that
// cannot be made is reported with the one that failed and the system's reason.
bool make_folders(const std::string& path, REPORT& report);

enum class BATCH_STATUS {
    done = 0,         // every line read, loaded and rendered
    some_failed = 1,  // a bad line, a sequence that did not load or render, or one naming
                      // a template the template file lacks
    cannot_open = 2,  // the batch file could not be read at all
    cancelled = 3,    // the progress hook stopped the run
};

// What a batch run is doing, for a console or a window to show: "sequence
// sequence + 1 of sequence_count, frame frames_done of frames_total".
enum class BATCH_STAGE {
    loading,        // the job's sequence is about to be read
    rendering,      // a step of its render (frames as RENDER_PROGRESS gives them)
    render_failed,  // its render stopped early (a file error or a cancel)
};

struct BATCH_STEP {
    BATCH_STAGE stage = BATCH_STAGE::loading;
    int sequence = 0;        // the job: 0 for the batch file's first good line
    int sequence_count = 0;  // good lines in the batch file
    const BATCH_LINE* job = nullptr;
    int frames_done = 0;
    int frames_total = kFramesNotKnown;
};

// Hears every step of a batch run; returning false cancels the run (a render
// under way is cancelled too, and no further line runs).
using BATCH_PROGRESS = std::function<bool(const BATCH_STEP& step)>;

// Loads and renders every sequence the batch file names, in order, into the
// document (whose batch flag it sets).  Steps go to progress (when set),
// every problem to report (file and line where there is one).
BATCH_STATUS run_batch(SEQUENCE_DOCUMENT& doc, const std::string& batch_file, REPORT& report,
                       const BATCH_PROGRESS& progress = {});
