#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/briefing_index.h"
#include "base/report.h"
#include "preview/mask_file.h"

// One part<k>.dat / part<k>.off pair: the index read whole, the masks left
// in the open .dat until they are asked for.
struct BRIEFING_PART {
    int number = 0;
    std::string data_path;  // the names shown in messages
    std::string index_path;
    MASK_FILE data;
    std::vector<INDEX_LINE> lines;
    std::vector<INDEX_PROBLEM> index_problems;  // malformed lines, left out of `lines`
    // Where each frame begins in `lines`: at the first line and wherever the
    // shape index returns to 0.
    std::vector<std::size_t> frame_starts;

    int frame_count() const { return int(frame_starts.size()); }
    std::span<const INDEX_LINE> frame(int local) const;
};

struct BRIEFING {
    std::vector<BRIEFING_PART> parts;
    // Files beyond the first missing pair: a lone .dat or .off, or a part
    // after a gap.  They are not read.
    std::vector<std::string> stray_files;

    int frame_count() const;  // over all parts; frame numbers run on across parts
    int first_frame_of(int part) const;
    // The part holding global frame `frame`, and the frame's number within it.
    std::pair<int, int> locate(int frame) const;
    bool well_formed() const;  // no index problems in any part
};

// Reads every pair of `dir` in order, k = 0 ... 3, stopping at the first
// missing pair: each index whole, each .dat only opened.  Returns false, with
// the reason reported, when `dir` or one of the files cannot be read or when
// there is no part0 pair at all.  Running out of memory for an index throws
// OUT_OF_MEMORY_READING naming it.
bool load_briefing(const std::filesystem::path& dir, BRIEFING& out, REPORT& report);

// Frame boundaries of an index: a frame begins at the first line and at every
// line whose shape index is 0.
std::vector<std::size_t> find_frame_starts(std::span<const INDEX_LINE> lines);
