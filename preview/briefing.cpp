/*
 * Loads a briefing directory into BRIEFING. For each part k in turn it opens the .dat mask file,
 * reads and parses the whole .off index, and splits the parsed lines into frames with
 * find_frame_starts. Frame numbers run on across parts, so frame_count, first_frame_of and locate
 * all walk the parts in order, summing per-part frame counts, and locate undoes first_frame_of.
 * Index problems are kept on each part rather than failing the load, and well_formed only asks
 * whether any part collected some.
 */
#include "preview/briefing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/briefing_format.h"
#include "base/file_bytes.h"
#include "base/file_handle.h"
#include "preview/out_of_memory.h"

namespace {

// Reads the whole file into `out` and returns false on failure. A failed open is reported with
// errno; a failed read is reported with the code that read_to_end hands back.
bool read_file(const std::filesystem::path& path, std::vector<std::uint8_t>& out, REPORT& report) {
    FILE_HANDLE file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        report.report(path.string(), 0, std::string("cannot open: ") + std::strerror(errno));
        return false;
    }
    out.clear();
    int error = 0;
    if (!read_to_end(file.get(), out, error)) {
        report.report(path.string(), 0, std::string("cannot read: ") + std::strerror(error));
        return false;
    }
    return true;
}

// Any existing path counts, and an error from the query counts as absent.
bool is_file(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

std::span<const INDEX_LINE> BRIEFING_PART::frame(int local) const {
    const std::size_t begin = frame_starts[std::size_t(local)];
    const std::size_t end =
        std::size_t(local) + 1 < frame_starts.size() ? frame_starts[local + 1] : lines.size();
    return std::span<const INDEX_LINE>(lines).subspan(begin, end - begin);
}

int BRIEFING::frame_count() const {
    int count = 0;
    for (const BRIEFING_PART& part : parts) count += part.frame_count();
    return count;
}

int BRIEFING::first_frame_of(int part) const {
    int first = 0;
    for (int k = 0; k < part; ++k) first += parts[k].frame_count();
    return first;
}

// Subtracts each part's frame count until the frame falls inside one part. With parts of 3 and 5
// frames, frame 4 gives {1, 1}, and frame 8 or beyond gives {-1, -1}.
std::pair<int, int> BRIEFING::locate(int frame) const {
    for (int k = 0; k < int(parts.size()); ++k) {
        if (frame < parts[k].frame_count()) return {k, frame};
        frame -= parts[k].frame_count();
    }
    return {-1, -1};
}

bool BRIEFING::well_formed() const {
    for (const BRIEFING_PART& part : parts)
        if (!part.index_problems.empty()) return false;
    return true;
}

// Shapes 0 1 2 0 1 give starts {0, 3}. A first line with a nonzero shape still starts frame 0, and
// no lines give no frames.
std::vector<std::size_t> find_frame_starts(std::span<const INDEX_LINE> lines) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i == 0 || lines[i].shape == 0) starts.push_back(i);
    return starts;
}

bool load_briefing(const std::filesystem::path& dir, BRIEFING& out, REPORT& report) {
    // Cleared first so that nothing from an earlier load, such as stray files, survives a failure.
    out = BRIEFING{};
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        report.report(dir.string(), 0,
                      std::filesystem::exists(dir, ec) ? "not a directory" : "no such directory");
        return false;
    }
    int k = 0;
    for (; k < kPartCount; ++k) {
        const auto data_path = dir / part_file(k, kMaskExtension);
        const auto index_path = dir / part_file(k, kIndexExtension);
        // The first missing pair ends the parts, and k is then the first part not read.
        if (!is_file(data_path) || !is_file(index_path)) break;
        BRIEFING_PART part;
        part.number = k;
        part.data_path = data_path.string();
        part.index_path = index_path.string();
        std::string error;
        if (!part.data.open(part.data_path, error)) {
            report.report(part.data_path, 0, error);
            return false;
        }
        // The index is read and parsed inside while_reading with the index path, so running out of
        // memory is put down to that file.
        const bool read = while_reading(part.index_path, [&] {
            std::vector<std::uint8_t> index_bytes;
            if (!read_file(index_path, index_bytes, report)) return false;
            PARSED_INDEX parsed = parse_index(std::string_view(
                reinterpret_cast<const char*>(index_bytes.data()), index_bytes.size()));
            part.lines = std::move(parsed.lines);
            part.index_problems = std::move(parsed.problems);
            part.frame_starts = find_frame_starts(part.lines);
            return true;
        });
        if (!read) return false;
        out.parts.push_back(std::move(part));
    }
    // Every later part number is still probed, so a lone file, or a whole pair after a gap, is
    // listed in stray_files instead of being read.
    for (; k < kPartCount; ++k)
        for (const char* extension : {kMaskExtension, kIndexExtension})
            if (const auto path = dir / part_file(k, extension); is_file(path))
                out.stray_files.push_back(path.string());
    if (out.parts.empty()) {
        report.report(dir.string(), 0, "no briefing here: part0.dat and part0.off not both found");
        return false;
    }
    return true;
}
