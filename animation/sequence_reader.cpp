#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "animation/sequence_line.h"
#include "base/line_reader.h"
#include "base/number_text.h"
#include "base/regular_file.h"
#include "base/text.h"

namespace {

// The template of the shapes whose name the library lacks, while the file is
// read: empty, as the stand-in that lookup adds is, so that the library gains
// stand-ins only for a file that is kept.
const FSHAPE_TPL& no_template() {
    static const FSHAPE_TPL empty;
    return empty;
}

// Whether a line that is no TEMPLATE line is a keyframe line: one that
// begins with its shape number.
bool is_keyframe_line(std::string_view line) {
    return scan_integer(line).length > 0;
}

// Which value of a key is not a finite number ("alpha", "the y of slot 2"),
// or empty when all are.
MESSAGE non_finite_value(const SHAPE_KEY& key) {
    if (!std::isfinite(key.alpha)) return MESSAGE_KIND::value_alpha;
    for (size_t i = 0; i < key.points.size(); ++i) {
        if (!std::isfinite(key.points[i].x)) return MESSAGE(MESSAGE_KIND::value_x_of_slot, {i});
        if (!std::isfinite(key.points[i].y)) return MESSAGE(MESSAGE_KIND::value_y_of_slot, {i});
    }
    return {};
}

// Reads one sequence file into content of its own, which the document takes
// only when the file is kept.
class SEQUENCE_READER {
  public:
    // With out, a kept read goes there and the document is left alone.
    SEQUENCE_READER(SEQUENCE_DOCUMENT& doc, const std::string& path, REPORT& report,
                    SEQUENCE_CONTENT* out = nullptr)
        : doc_(doc), path_(path), report_(report), out_(out) {}

    SEQUENCE_READ read(std::FILE* file) {
        const SEQUENCE_READ outcome = read_lines(file);
        if (unlisted_ > 0) {
            report_.report(
                path_, 0,
                MESSAGE(MESSAGE_KIND::more_line_problems, {unlisted_, kMaxSequenceLineReports}));
        }
        return outcome;
    }

  private:
    SEQUENCE_DOCUMENT& doc_;
    const std::string& path_;
    REPORT& report_;
    SEQUENCE_CONTENT* out_;
    SEQUENCE_CONTENT content_;
    long long slots_ = 0;  // of every shape so far
    int listed_ = 0;       // line problems reported
    int unlisted_ = 0;     // and those beyond kMaxSequenceLineReports

    SEQUENCE_READ read_lines(std::FILE* file) {
        LINE_READER lines(file);
        std::string text;
        while (lines.next(text)) {
            const int number = lines.number();
            const std::string_view line =
                trim(number == 1 ? without_byte_order_mark(text) : std::string_view(text));
            if (line.empty()) {
                report_unread(lines, number);
                break;
            }
            if (auto name = template_name_of(line)) {
                template_line(number, *name);
            } else if (is_keyframe_line(line)) {
                keyframe_line(number, line, !lines.ended());
            } else {
                line_problem(number, MESSAGE_KIND::not_a_sequence_line);
            }
            // Checked line by line: shapes and keyframes hold memory by the
            // same measure, so a huge file is refused before it is all read.
            if (too_large(number)) return SEQUENCE_READ::refused;
        }
        if (lines.failed()) {
            report_.report(
                path_, lines.number() + 1,
                MESSAGE(MESSAGE_KIND::cannot_read_sequence, {errno_message(lines.error())}));
            // Shapes without a keyframe are no sequence worth keeping in
            // place of the document's.
            if (content_.frames.size() == 0) return SEQUENCE_READ::refused;
            keep(false);
            return SEQUENCE_READ::broken_off;
        }
        keep(true);
        return SEQUENCE_READ::read;
    }

    // A problem of one line, listed until kMaxSequenceLineReports, then counted.
    void line_problem(int line, MESSAGE message) {
        if (listed_ >= kMaxSequenceLineReports) {
            ++unlisted_;
            return;
        }
        ++listed_;
        report_.report(path_, line, std::move(message));
    }

    void template_line(int line, const std::string& name) {
        const FSHAPE_TPL* tpl = doc_.templates.find(name);
        std::vector<std::string>& missing = content_.missing_templates;
        if (!doc_.templates.defines(name) &&
            std::find(missing.begin(), missing.end(), name) == missing.end()) {
            missing.push_back(name);
            line_problem(line, name.empty() ? MESSAGE(MESSAGE_KIND::shape_without_template_name)
                                            : MESSAGE(MESSAGE_KIND::template_not_in_set, {name}));
        }
        auto shape = std::make_unique<FSHAPE>(tpl ? *tpl : no_template());
        slots_ += shape->slot_count();
        content_.template_names.push_back(name);
        try {
            content_.shapes.push_back(std::move(shape));
        } catch (...) {
            content_.template_names.pop_back();  // the two lists stay aligned
            throw;
        }
    }

    // Takes one keyframe line; reports and skips a line whose shape or frame
    // number cannot be used or that holds a number that is not finite.
    void keyframe_line(int line, std::string_view text, bool file_ends_in_it) {
        FIELD_READER fields(text);
        const long long shape = fields.integer();
        const long long frame = fields.integer();
        const int count = static_cast<int>(content_.shapes.size());
        if (shape < 0 || shape >= count) {
            line_problem(line, MESSAGE(MESSAGE_KIND::keyframe_shape_undeclared, {shape, count}));
            return;
        }
        if (frame < 0 || frame > kMaxSequenceFrame) {
            line_problem(line, MESSAGE(MESSAGE_KIND::keyframe_frame_out_of_range,
                                       {frame, kMaxSequenceFrame}));
            return;
        }
        // The snapshot fixes the number of points: one per slot.
        SHAPE_KEY key = content_.shapes[static_cast<size_t>(shape)]->snapshot();
        read_key_fields(fields, key);
        // A number beyond the range of a double reads as infinite, and a
        // shape with such a point or alpha draws nothing.
        if (MESSAGE value = non_finite_value(key); !value.empty()) {
            line_problem(line, MESSAGE(MESSAGE_KIND::keyframe_value_not_finite,
                                       {shape, frame, std::move(value)}));
            return;
        }
        if (file_ends_in_it) {
            const size_t needed = 5 + 2 * key.points.size();
            const size_t present =
                static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
            if (present < needed) {
                line_problem(line, MESSAGE(MESSAGE_KIND::keyframe_line_cut_short,
                                           {shape, frame, present, needed}));
            }
        }
        // A second line for the same keyframe is ignored: the first one counts.
        content_.frames.add(static_cast<int>(shape), static_cast<int>(frame), key);
    }

    // Refuses (reports) shapes beyond kMaxSequenceSlots and animations that
    // would precalculate more than kMaxPrecalculated values.
    bool too_large(int line) {
        MESSAGE why;
        if (slots_ > kMaxSequenceSlots) {
            why = MESSAGE(MESSAGE_KIND::sequence_slots_too_many, {slots_, kMaxSequenceSlots});
        } else {
            why = precalculation_problem(content_, slots_, content_.frames.last_frame);
            if (why.empty()) return false;
        }
        report_.report(path_, line, MESSAGE(MESSAGE_KIND::sequence_not_loaded, {std::move(why)}));
        return true;
    }

    // The blank line at blank ends the sequence; tells which of the lines
    // after it hold something, and so were not read.
    void report_unread(LINE_READER& lines, int blank) {
        int unread = 0;
        int first = 0;
        int last = 0;
        for (std::string text; lines.next(text);) {
            if (trim(text).empty()) continue;
            ++unread;
            if (first == 0) first = lines.number();
            last = lines.number();
        }
        // Told whatever was listed before: it says where the sequence ends.
        if (unread == 1) {
            report_.report(path_, blank, MESSAGE(MESSAGE_KIND::line_after_blank_unread, {first}));
        } else if (unread > 1) {
            report_.report(path_, blank,
                           MESSAGE(MESSAGE_KIND::lines_after_blank_unread, {unread, first, last}));
        }
        // The sequence itself was read whole; a fault in what follows it is
        // still the author's to know.
        if (lines.failed()) {
            report_.report(
                path_, lines.number() + 1,
                MESSAGE(MESSAGE_KIND::cannot_read_sequence, {errno_message(lines.error())}));
        }
    }

    // Puts the content in place of the document's.
    void keep(bool pose) {
        for (size_t i = 0; i < content_.shapes.size(); ++i) {
            FSHAPE& shape = *content_.shapes[i];
            // Now the library gains its stand-ins for the names it lacks.
            if (shape.tpl == &no_template())
                shape.tpl = &doc_.templates.lookup(content_.template_names[i]);
            if (pose) pose_at(shape, content_.frames, static_cast<int>(i), 0);
        }
        if (out_) {
            *out_ = std::move(content_);
        } else {
            doc_.take_content(content_);
        }
    }
};

}  // namespace

SEQUENCE_READ read_sequence_file(SEQUENCE_DOCUMENT& doc, const std::string& path, std::FILE* file,
                                 REPORT& report) {
    return SEQUENCE_READER(doc, path, report).read(file);
}

SEQUENCE_READ read_sequence_content(SEQUENCE_DOCUMENT& doc, const std::string& path,
                                    std::FILE* file, SEQUENCE_CONTENT& content, REPORT& report) {
    return SEQUENCE_READER(doc, path, report, &content).read(file);
}

SEQUENCE_READ read_sequence_file(SEQUENCE_DOCUMENT& doc, const std::string& path, REPORT& report) {
    MESSAGE why;
    FILE_HANDLE file = open_regular_file(path, why);
    if (!file) {
        report.report(path, 0, MESSAGE(MESSAGE_KIND::cannot_open_sequence, {std::move(why)}));
        return SEQUENCE_READ::refused;
    }
    return read_sequence_file(doc, path, file.get(), report);
}

bool read_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path, REPORT& report) {
    return read_sequence_file(doc, path, report) == SEQUENCE_READ::read;
}
