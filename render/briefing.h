#pragma once

#include <functional>
#include <string>

#include "animation/sequence_document.h"
#include "base/report.h"

// How far a render has come, for a console or a window: frames_done of
// frames_total frames are written.  Returning false cancels the render.
using RENDER_PROGRESS = std::function<bool(int frames_done, int frames_total)>;

// frames_total while the animation is still being precalculated.
constexpr int kFramesNotKnown = -1;

constexpr int kAllCores = -1;

// How a render shared out its work, for a benchmark or a test to see.
struct RENDER_TALLY {
    long long masks = 0;              // masks rasterised and packed
    long long packed_by_helpers = 0;  // of them, on threads beside the caller's
};

// How a render runs.  The masks and files are the same whatever is chosen.
struct RENDER_OPTIONS {
    // Threads that rasterise beside the caller's, which rasterises too: 0
    // rasterises on the caller's thread alone, kAllCores keeps every processor
    // the process may run on busy (one thread fewer than processors).
    int threads = kAllCores;
    // The index holds offsets as ints, so no part may grow beyond this.
    long long max_part_bytes = 2147483647;
    // When set, filled in as the render ends, however it ends.
    RENDER_TALLY* tally = nullptr;
};

// Renders the document's animation into briefing files in the folder path:
// part<k>.dat holds the packed coverage masks of part k, part<k>.off one index
// line per shape and frame ("shape offset colour opacity", CR LF).  Parts
// begin at frames 0, p1, p2 and p3; a partition number that is 0, not above
// the one before, or beyond the last frame begins no part (nor any after it).
//
// A mask is stored again only when the shape's positions or width changed
// since its last mask in the same part.
//
// The part files are written under temporary names and put in place of
// the folder's old briefing only when every one is written; parts of the
// old briefing beyond the new ones are then removed.  A render that fails
// or is cancelled removes what it wrote and leaves the old briefing as it
// was.  The folder is held for the whole render: a second render into it
// meanwhile fails with a report, and never mixes its files in.
//
// progress (when set) hears (0, kFramesNotKnown) before the animation is
// precalculated, (0, F) once it is, (f, F) as each frame f begins (after the
// files of a part beginning there were created) and (F, F) when every file
// is written and in place; the last call cannot cancel any more.  A
// cancelled render reports that it was cancelled and returns false.
//
// An animation without frames (every key at frame 0) is reported and
// writes nothing.  A file that cannot be created or written stops the run:
// it is reported (file and the system's reason) and the result is false.
// Template errors met while shapes are evaluated never stop it: each
// template's first error is reported once after the run, naming the
// sequence when one is given.
// The render builds its own animator; the document is not changed.
//
// A part whose .dat file would grow beyond options.max_part_bytes stops the
// run like a file error, naming the part and the frame.
bool render_briefing(SEQUENCE_DOCUMENT& doc, const std::string& path, int p1, int p2, int p3,
                     REPORT& report, const RENDER_PROGRESS& progress = {},
                     const std::string& sequence = {}, const RENDER_OPTIONS& options = {});

// The name of part k's file with the given extension (".dat" or ".off"):
// the folder and "part<k><ext>" joined with "/" (the bare name for an empty
// folder, which means the current one).
std::string part_file_name(const std::string& path, int part, const char* extension);

// The opacity byte of the index lines: alpha * 204 truncated, modulo 256.
int index_opacity(double alpha);

// How many parts (pairs of part files) render_briefing writes for an
// animation of frame_count frames with the partitions p1, p2 and p3.
int briefing_part_count(int p1, int p2, int p3, int frame_count);
