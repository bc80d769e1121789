// tamlor-preview: looks at the briefing files the renderer wrote, the way
// the game will show them, or checks them.

#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <set>
#include <string>

#include "base/report.h"
#include "preview/bmp_reader.h"
#include "preview/briefing.h"
#include "preview/briefing_checker.h"
#include "preview/contact_sheet.h"
#include "preview/frame_composer.h"
#include "preview/frame_range.h"
#include "preview/gif_writer.h"
#include "preview/out_of_memory.h"
#include "preview/png_writer.h"
#include "preview_options.h"
#include "tools/console/console_report.h"

namespace {

// Exit statuses: 0 when done, 1 for a damaged briefing or failed output, 2 for bad arguments or a
// briefing that cannot be loaded.
constexpr int kExitDone = 0;
constexpr int kExitDamaged = 1;
constexpr int kExitUsage = 2;
constexpr int kProgressEvery = 50;       // frames between progress lines
constexpr int kIndexProblemsShown = 10;  // the rest is --check's job

// Every message of this tool goes to standard error under its name.
void say(const std::string& text) {
    std::fprintf(stderr, "tamlor-preview: %s\n", text.c_str());
}

// check_briefing reports each problem and returns their count. No problems gives a summary and
// status 0; any other count gives a tally and status 1.
int run_check(BRIEFING& briefing, STDERR_REPORT& report) {
    const int problems = check_briefing(briefing, report);
    if (problems == 0) {
        say(std::to_string(briefing.frame_count()) + " frames in " +
            std::to_string(briefing.parts.size()) + " part(s): no problems found");
        return kExitDone;
    }
    say(std::to_string(problems) + (problems == 1 ? " problem" : " problems") + " found");
    return kExitDamaged;
}

// Five zero-padded digits keep the files in frame order: frame 7 is frame_00007.png.
std::string frame_file_name(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", frame);
    return name;
}

int run_pictures(const PREVIEW_OPTIONS& options, BRIEFING& briefing, STDERR_REPORT& report) {
    if (!briefing.well_formed()) {
        // Counts every malformed index line in every part but reports only the first ten. With 14,
        // ten are shown and the summary says 14 (first 10 shown).
        int shown = 0, total = 0;
        for (const BRIEFING_PART& part : briefing.parts)
            for (const INDEX_PROBLEM& problem : part.index_problems)
                if (++total <= kIndexProblemsShown)
                    report.report(part.index_path, problem.line, problem.text), ++shown;
        say(std::to_string(total) + " malformed index line(s)" +
            (total > shown ? " (first " + std::to_string(shown) + " shown)" : "") +
            "; run with --check for a full account");
        return kExitDamaged;
    }
    const int total = briefing.frame_count();
    if (total == 0) {
        say("the index files list no frames: nothing to show");
        // Nothing to show is fine unless frames were asked for; then it is a usage error.
        return options.frames ? kExitUsage : kExitDone;
    }
    FRAME_RANGE range{0, total - 1};
    if (options.frames) {
        std::string note, error;
        // The asked-for range is fitted to the frame count. A note is shown; an error ends with
        // status 2.
        const std::optional<FRAME_RANGE> fitted =
            fit_frame_range(*options.frames, total, note, error);
        if (!fitted) {
            say(error);
            return kExitUsage;
        }
        if (!note.empty()) say(note);
        range = *fitted;
    }

    std::optional<IMAGE> background;
    if (!options.background.empty()) {
        background =
            while_reading(options.background, [&] { return read_bmp(options.background, report); });
        // read_bmp has the report, so a failed read needs no further message here.
        if (!background) return kExitUsage;
    }

    const std::filesystem::path out_dir = options.out_dir;
    // Frame files are written only when neither a sheet nor a GIF is asked for; the folder is made
    // only for frame files or the sheet.
    const bool want_frames = !options.sheet && options.gif.empty();
    if (want_frames || options.sheet) {
        std::error_code ec;
        std::filesystem::create_directories(out_dir, ec);
        if (ec || !std::filesystem::is_directory(out_dir)) {
            report.report(
                out_dir.string(), 0,
                "cannot create the output directory" + (ec ? ": " + ec.message() : std::string()));
            return kExitDamaged;
        }
    }

    // Which frames to compose: the whole range for frame files and the GIF,
    // the sheet's picks alone otherwise.
    const std::vector<int> picks =
        options.sheet ? sheet_frames(range.first, range.last) : std::vector<int>();
    std::vector<int> frames;
    // Frame files and the GIF need every frame of the range. With both a sheet and a GIF, the
    // sheet takes its picks as they pass.
    if (want_frames || !options.gif.empty()) {
        for (int f = range.first; f <= range.last; ++f) frames.push_back(f);
    } else {
        frames = picks;
    }
    std::optional<CONTACT_SHEET> sheet;
    if (options.sheet) sheet.emplace(int(picks.size()), kMaskWidth, kMaskHeight);

    GIF_WRITER gif;
    if (!options.gif.empty() && !gif.open(options.gif, kMaskWidth, kMaskHeight, report))
        return kExitDamaged;

    FRAME_COMPOSER composer(briefing, background ? &*background : nullptr);
    IMAGE frame;
    std::size_t next_pick = 0;
    // Progress shows only past 50 frames, at every 50th frame: 120 frames give lines at 50 and
    // 100.
    const bool show_progress = frames.size() > std::size_t(kProgressEvery);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int f = frames[i];
        // Stops at the first frame that cannot be composed.
        if (!composer.compose(f, frame, report)) {
            say("stopped at frame " + std::to_string(f) + "; run with --check for a full account");
            return kExitDamaged;
        }
        if (want_frames && !write_png(out_dir / frame_file_name(f), frame, report))
            return kExitDamaged;
        if (!options.gif.empty() && !gif.add_frame(frame, report)) return kExitDamaged;
        // A pick is placed when it is the frame at hand, and next_pick then moves on, so picks are
        // matched in order against the ascending frames.
        if (sheet && next_pick < picks.size() && picks[next_pick] == f)
            sheet->place(int(next_pick++), frame, f);
        if (show_progress && (i + 1) % kProgressEvery == 0)
            say(std::to_string(i + 1) + "/" + std::to_string(frames.size()) + " frames");
    }
    // The GIF is closed and the sheet written only after every frame is composed.
    if (!options.gif.empty() && !gif.close(report)) return kExitDamaged;
    if (sheet && !write_png(out_dir / "sheet.png", sheet->image(), report)) return kExitDamaged;

    // For example "frames 0-99 written to DIR", or, with a sheet and a GIF, "frames 0-99:
    // DIR/sheet.png, GIF".
    std::string done = "frames " + std::to_string(range.first) + "-" + std::to_string(range.last);
    if (want_frames) done += " written to " + out_dir.string();
    if (sheet) done += (want_frames ? ", " : ": ") + (out_dir / "sheet.png").string();
    if (!options.gif.empty()) done += (want_frames || sheet ? ", " : ": ") + options.gif;
    say(done);
    return kExitDone;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<PREVIEW_OPTIONS> options = parse_preview_options(argc, argv, error);
    if (!options) {
        say(error);
        std::fprintf(stderr, "Try 'tamlor-preview --help'.\n");
        return kExitUsage;
    }
    if (options->help) {
        std::fputs(kPreviewUsage, stdout);
        return kExitDone;
    }
    STDERR_REPORT report("tamlor-preview: ");
    try {
        BRIEFING briefing;
        // A briefing that cannot be loaded gives status 2; with --check, no picture is made.
        if (!load_briefing(options->briefing_dir, briefing, report)) return kExitUsage;
        if (options->check) return run_check(briefing, report);
        for (const std::string& stray : briefing.stray_files)
            say("ignoring " + stray + ": the parts end at the first incomplete pair");
        return run_pictures(*options, briefing, report);
    } catch (const OUT_OF_MEMORY_READING& e) {
        // OUT_OF_MEMORY_READING carries the file being read, which the message names.
        say("not enough memory while reading " + e.file());
        return kExitDamaged;
    } catch (const std::bad_alloc&) {
        // Not while reading: in composing the pictures or writing them.
        say("not enough memory for the briefing in " + options->briefing_dir);
        return kExitDamaged;
    }
}
