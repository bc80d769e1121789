/*
 * Checks a loaded briefing in three passes, and all their problems flow through one CAPPED_REPORT.
 * walk_masks decodes each part's .dat from offset 0 into a MASK_MAP of mask starts. check_offset
 * then tests every index line's offset against that map, and check_frames compares shape numbering
 * and shape counts across all frames. The capped report keeps a count per file so that output
 * stays bounded while the returned total still counts everything. finish must come after the last
 * problem so that its closing lines follow the shown ones.
 */
#include "preview/briefing_checker.h"

#include <algorithm>
#include <map>
#include <set>

#include "preview/mask_decoder.h"
#include "preview/out_of_memory.h"

namespace {

// Counts every problem but passes on only the first kMaxProblemsPerFile of each file.
class CAPPED_REPORT {
  public:
    explicit CAPPED_REPORT(REPORT& sink) : sink_(sink) {}
    ~CAPPED_REPORT() = default;

    // Counts every problem in total_, but forwards it only while its file's count is within
    // kMaxProblemsPerFile.
    void report(const std::string& file, int line, std::string text) {
        ++total_;
        if (++per_file_[file] <= kMaxProblemsPerFile) sink_.report(file, line, std::move(text));
    }
    void report_at(const std::string& file, std::size_t offset, const std::string& text) {
        report(file, 0, "offset " + std::to_string(offset) + ": " + text);
    }
    // Closing lines for the files whose problems were cut short.
    void finish() {
        for (const auto& [file, count] : per_file_)
            if (count > kMaxProblemsPerFile)
                sink_.report(
                    file, 0,
                    std::to_string(count - kMaxProblemsPerFile) + " more problems not shown");
    }
    int total() const { return total_; }

  private:
    REPORT& sink_;
    std::map<std::string, int> per_file_;
    int total_ = 0;
};

// Where the masks of one .dat file begin, as found by walking it from 0.
struct MASK_MAP {
    std::vector<std::size_t> starts;  // masks whose rows could be delimited
    std::set<std::size_t> damaged;    // masks with a problem already reported
    std::size_t walked = 0;           // the walk could not go past this offset
};

// Each mask's end gives the next mask's start, so the walk stops at the first mask that cannot be
// read or whose end is unknown. A mask with a problem but a known end is in both damaged and
// starts, and the walk goes on past it.
MASK_MAP walk_masks(BRIEFING_PART& part, CAPPED_REPORT& problems) {
    MASK_MAP map;
    std::size_t pos = 0;
    while (pos < part.data.size()) {
        MASK_BYTES bytes;
        std::string error;
        if (!part.data.mask_at(pos, bytes, error)) {
            problems.report_at(part.data_path, pos, error);
            break;
        }
        const MASK_READ read = read_mask(bytes);
        if (read.problem) {
            problems.report_at(part.data_path, read.problem->offset, read.problem->text);
            map.damaged.insert(pos);
        }
        if (read.end == 0) break;  // its length is unknown, so the next mask cannot be found
        map.starts.push_back(pos);
        pos = read.end;
    }
    // Equals the data size when every mask was delimited; otherwise it is the offset of the mask
    // where the walk stopped.
    map.walked = pos;
    return map;
}

// An index offset that starts a walked mask passes silently. Any other offset gets one of three
// explanations, chosen by where it lies against the file size and the walked region.
void check_offset(const BRIEFING_PART& part, const INDEX_LINE& line, const MASK_MAP& map,
                  CAPPED_REPORT& problems) {
    // starts is ascending because the walk only moves forward, which binary_search needs.
    if (std::binary_search(map.starts.begin(), map.starts.end(), line.offset)) return;
    if (map.damaged.count(line.offset)) return;  // the .dat problem already says what is wrong
    const std::string offset = "offset " + std::to_string(line.offset);
    std::string text;
    if (line.offset >= part.data.size()) {
        text = offset + " lies beyond the end of " + part.data_path + " (" +
               std::to_string(part.data.size()) + " bytes)";
    } else if (line.offset < map.walked) {
        // Whenever walked is above 0 the first start is 0. So an offset below walked that is not
        // itself a start has a start before it, and it - 1 is valid.
        auto it = std::upper_bound(map.starts.begin(), map.starts.end(), line.offset);
        text = offset + " points inside the mask that starts at " + std::to_string(*(it - 1)) +
               ", not at the start of a mask";
    } else {
        text = offset + " cannot be checked: " + part.data_path +
               " cannot be read as masks from offset " + std::to_string(map.walked) + " on";
    }
    problems.report(part.index_path, line.line, text);
}

// Shape indexes 0 ... N-1 in every frame, the same N everywhere.
void check_frames(const BRIEFING& briefing, CAPPED_REPORT& problems) {
    int reference = -1;  // shapes per frame, from the first frame of the briefing
    int global = 0;
    for (const BRIEFING_PART& part : briefing.parts) {
        for (int f = 0; f < part.frame_count(); ++f, ++global) {
            const auto lines = part.frame(f);
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].shape != int(i))
                    problems.report(part.index_path, lines[i].line,
                                    "shape index " + std::to_string(lines[i].shape) + " where " +
                                        std::to_string(i) + " was expected");
            const int count = int(lines.size());
            if (reference < 0) {
                // The first frame of the briefing sets the expected count for all others, so a
                // short first frame makes every later frame report.
                reference = count;
            } else if (count != reference) {
                problems.report(part.index_path, lines[0].line,
                                "frame " + std::to_string(global) + " holds " +
                                    std::to_string(count) + " shapes, frame 0 holds " +
                                    std::to_string(reference));
            }
        }
    }
    // reference stays -1 when no part has any frame.
    if (reference <= 0) return;
    for (const BRIEFING_PART& part : briefing.parts)
        if (part.lines.empty() && part.index_problems.empty())
            problems.report(part.index_path, 0,
                            "holds no frames, while the other parts show " +
                                std::to_string(reference) + " shapes per frame");
}

}  // namespace

int check_briefing(BRIEFING& briefing, REPORT& report) {
    CAPPED_REPORT problems(report);
    // Stray files are reported first, then each part's .dat, its index problems and its offsets,
    // and the frame checks last.
    for (const std::string& stray : briefing.stray_files)
        problems.report(stray, 0, "not read: the parts end at the first incomplete pair");
    for (BRIEFING_PART& part : briefing.parts) {
        const MASK_MAP map =
            while_reading(part.data_path, [&] { return walk_masks(part, problems); });
        for (const INDEX_PROBLEM& problem : part.index_problems)
            problems.report(part.index_path, problem.line, problem.text);
        for (const INDEX_LINE& line : part.lines) check_offset(part, line, map, problems);
    }
    check_frames(briefing, problems);
    problems.finish();
    return problems.total();
}
