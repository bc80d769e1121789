#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "animation/sequence_line.h"
#include "base/file_handle.h"
#include "base/text.h"

namespace {

// getline's buffer, which it grows with realloc.
struct LINE_BUFFER {
    char* data = nullptr;
    size_t capacity = 0;
    LINE_BUFFER() = default;
    LINE_BUFFER(const LINE_BUFFER&) = delete;
    LINE_BUFFER& operator=(const LINE_BUFFER&) = delete;
    ~LINE_BUFFER() { std::free(data); }
};

void report_error(SEQUENCE_DOCUMENT& doc, const std::string& path, int line,
                  const std::string& what) {
    doc.report->report(path, line, what + ": " + std::strerror(errno));
}

// Takes one keyframe line into the document; reports and skips a line whose
// shape or frame number cannot be used.
void read_keyframe_line(SEQUENCE_DOCUMENT& doc, const std::string& path, int line_number,
                        std::string_view line) {
    FIELD_READER fields(line);
    long long shape = fields.integer();
    long long frame = fields.integer();
    const int count = doc.shape_count();
    if (shape < 0 || shape >= count) {
        std::string declared = count == 1 ? "1 shape is" : std::to_string(count) + " shapes are";
        doc.report->report(path, line_number,
                           "keyframe of shape " + std::to_string(shape) + ", but only " + declared +
                               " declared above it; line skipped");
        return;
    }
    if (frame < 0 || frame > kMaxSequenceFrame) {
        doc.report->report(path, line_number,
                           "keyframe at frame " + std::to_string(frame) + ", outside 0 to " +
                               std::to_string(kMaxSequenceFrame) + "; line skipped");
        return;
    }
    SHAPE_KEY key =
        doc.shape(static_cast<int>(shape)).snapshot();  // fixes the number of points: one per slot
    read_key_fields(fields, key);
    // A second line for the same keyframe is ignored: the first one counts.
    doc.frames.add(static_cast<int>(shape), static_cast<int>(frame), key);
}

// Refuses (reports, empties the document) shapes beyond kMaxSequenceSlots
// and animations that would precalculate more than kMaxPrecalculated values
// over `frames` frames: one per slot and one for each shape's attributes.
bool refuse_if_too_large(SEQUENCE_DOCUMENT& doc, const std::string& path, int line, long long slots,
                         int frames) {
    std::string why;
    if (slots > kMaxSequenceSlots) {
        why = "the shapes have " + std::to_string(slots) + " slots together; the limit is " +
              std::to_string(kMaxSequenceSlots);
    } else {
        why = precalculation_problem(doc, slots, frames);
        if (why.empty()) return false;
    }
    doc.report->report(path, line, why + "; sequence not loaded");
    doc.empty();
    return true;
}

}  // namespace

bool read_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path) {
    doc.empty();
    doc.missing_templates.clear();
    errno = 0;
    FILE_HANDLE file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        report_error(doc, path, 0, "cannot open sequence file");
        return false;
    }
    LINE_BUFFER buffer;
    int line_number = 0;
    long long slots = 0;  // of every shape so far
    for (;;) {
        errno = 0;
        ssize_t length = getline(&buffer.data, &buffer.capacity, file.get());
        if (length < 0) {
            if (std::ferror(file.get())) {
                report_error(doc, path, line_number + 1, "cannot read sequence file");
                return false;
            }
            break;  // end of the file
        }
        ++line_number;
        std::string_view line = trim(std::string_view(buffer.data, static_cast<size_t>(length)));
        if (line.empty()) break;
        if (auto name = template_name_of(line)) {
            if (!doc.templates.defines(*name) &&
                std::find(doc.missing_templates.begin(), doc.missing_templates.end(), *name) ==
                    doc.missing_templates.end()) {
                doc.missing_templates.push_back(*name);
                doc.report->report(
                    path, line_number,
                    "template \"" + *name + "\" is not in template.set; its shape draws nothing");
            }
            slots += doc.add_shape(*name).slot_count();
        } else {
            read_keyframe_line(doc, path, line_number, line);
        }
        // Checked line by line: shapes and keyframes hold memory by the same
        // measure, so a huge file is refused before it is all read.
        if (refuse_if_too_large(doc, path, line_number, slots, doc.frames.last_frame)) return false;
    }
    for (int i = 0; i < doc.shape_count(); ++i) pose_at(doc.shape(i), doc.frames, i, 0);
    return true;
}
