#include "render/briefing.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "animation/animation_budget.h"
#include "animation/frame_animator.h"
#include "base/briefing_format.h"
#include "base/briefing_index.h"
#include "geometry/ctrl_point.h"
#include "geometry/path.h"
#include "render/mask_pack.h"
#include "render/mask_workers.h"
#include "render/part_files.h"
#include "render/raster.h"
#include "render/shape_outline.h"
#include "shapes/evaluation_errors.h"

namespace {

constexpr double kSamePosition = 1e-7;  // closer than this, a slot has not moved

// Whether shape s still has the positions and width of its last mask.
bool unchanged(const std::optional<SHAPE_KEY>& last, const FSHAPE& s) {
    if (!last || static_cast<int>(last->points.size()) != s.slot_count()) return false;
    if (last->width != s.get_width()) return false;
    for (int k = 0; k < s.slot_count(); ++k) {
        PNT p = position(s.points, k);
        const PNT& q = last->points[k];
        if (!(std::fabs(p.x - q.x) < kSamePosition && std::fabs(p.y - q.y) < kSamePosition))
            return false;
    }
    return true;
}

// The files of the current part.  Index lines wait in order until the masks
// they point at, rasterised elsewhere, are written.
class PART_WRITER {
  public:
    PART_WRITER(int shapes, int helpers, long long max_bytes, REPORT& report)
        : last_offset_(shapes, 0),
          workers_(helpers, kMaskWidth, kMaskHeight),
          max_bytes_(max_bytes),
          report_(report) {}

    // Finishes the open part, if any, and creates the files of part k.
    bool begin_part(const std::string& path, int k) {
        if (!end_part()) return false;
        path_ = path;
        parts_ = k + 1;
        return data().create(part_file_name(path, k, kMaskExtension), report_) &&
               index().create(part_file_name(path, k, kIndexExtension), report_);
    }
    // Queues a mask to be made of the outline; it is written when the
    // index line that follows it is.
    bool add_mask(OUTLINE outline) {
        if (!write(workers_.capacity() - 1)) return false;
        workers_.push(std::move(outline));
        return true;
    }

    // The index line of shape in frame; drawn when a mask was just added
    // for it.
    void add_line(int frame, int shape, bool drawn, int colour, int opacity) {
        lines_.push_back({frame, shape, drawn, colour, opacity});
    }

    // Writes what needs no waiting.
    bool write_ready() { return write(workers_.capacity()); }

    // Writes everything that waits and closes the files.
    bool end_part() {
        return parts_ == 0 || (write(0) && data().close(report_) && index().close(report_));
    }

    // Ends the last part and puts every part file in place of the old
    // briefing's; parts of the old one beyond the new ones are removed.
    bool finish() {
        if (!end_part()) return false;
        for (int k = 0; k < kPartCount; ++k) {
            for (const char* ext : {kMaskExtension, kIndexExtension}) {
                if (k < parts_) {
                    if (!file(k, ext).put_in_place(report_)) return false;
                } else {
                    ::unlink(part_file_name(path_, k, ext).c_str());
                }
            }
        }
        return true;
    }

    RENDER_TALLY tally() {
        return {masks_written_, static_cast<long long>(workers_.packed_by_helpers())};
    }

    // Removes every file this run has begun; the old briefing stays.
    void discard() {
        for (OUTPUT_FILE& f : files_) f.discard();
    }

  private:
    struct LINE {
        int frame, shape;
        bool drawn;
        int colour, opacity;
    };

    // Writes the waiting lines and their masks in order, waiting for masks
    // only while more than in_flight are being made.
    bool write(size_t in_flight) {
        for (; !lines_.empty(); lines_.pop_front()) {
            const LINE& l = lines_.front();
            if (l.drawn) {
                if (workers_.waiting() <= in_flight && !workers_.oldest_done()) break;
                if (!write_mask(l.frame, l.shape)) return false;
            }
            char line[kIndexLineRoom];
            size_t len = write_index_line(line, l.shape, static_cast<int>(last_offset_[l.shape]),
                                          l.colour, l.opacity);
            if (!index().write(line, len, report_)) return false;
        }
        return true;
    }

    // The files of part k, and those of the part being written.
    OUTPUT_FILE& file(int k, const char* extension) {
        return files_[2 * k + (std::string_view(extension) == kMaskExtension ? 0 : 1)];
    }
    OUTPUT_FILE& data() { return file(parts_ - 1, kMaskExtension); }
    OUTPUT_FILE& index() { return file(parts_ - 1, kIndexExtension); }

    bool write_mask(int frame, int shape) {
        std::span<const uint8_t> mask = workers_.oldest();
        if (data().size() + static_cast<long long>(mask.size()) > max_bytes_) {
            report_.report(data().name(), 0,
                           MESSAGE(MESSAGE_KIND::part_too_large, {parts_ - 1, max_bytes_, frame}));
            return false;
        }
        last_offset_[shape] = data().size();
        if (!data().write(mask.data(), mask.size(), report_)) return false;
        ++masks_written_;
        workers_.pop();
        return true;
    }

    // Every part's files, written in turn and put in place together.
    std::array<OUTPUT_FILE, 2 * kPartCount> files_;
    std::string path_;
    int parts_ = 0;  // parts begun
    std::deque<LINE> lines_;
    std::vector<long long> last_offset_;
    long long masks_written_ = 0;
    MASK_WORKERS workers_;
    const long long max_bytes_;
    REPORT& report_;
};

}  // namespace

std::string part_file_name(const std::string& path, int part, const char* extension) {
    std::string name = part_file(part, extension);
    return path.empty() ? name : path + "/" + name;
}

int index_opacity(double alpha) {
    return opacity_byte(alpha, kOpacityScale);
}

bool render_briefing(SEQUENCE_DOCUMENT& doc, const std::string& path, int p1, int p2, int p3,
                     REPORT& report, const RENDER_PROGRESS& progress, const std::string& sequence,
                     const RENDER_OPTIONS& options) {
    auto go_on = [&](int done, int total) { return !progress || progress(done, total); };
    auto cancelled = [&]() {
        report.report(path, 0, MESSAGE_KIND::rendering_cancelled);
        return false;
    };
    if (!go_on(0, kFramesNotKnown)) return cancelled();
    if (MESSAGE why = precalculation_problem(doc); !why.empty()) {
        report.report(sequence.empty() ? path : sequence, 0,
                      MESSAGE(MESSAGE_KIND::nothing_rendered, {std::move(why)}));
        return false;
    }
    const std::unique_ptr<FRAME_ANIMATOR> built = build_animator(doc);
    FRAME_ANIMATOR& animator = *built;
    if (animator.frame_count <= 0) {
        report.report(sequence.empty() ? path : sequence, 0, MESSAGE_KIND::no_frames_to_render);
        return false;
    }
    FOLDER_LOCK folder;
    if (!folder.take(path, report)) return false;
    const int shapes = std::min(animator.shape_count, static_cast<int>(animator.per_frame.size()));

    std::vector<std::optional<SHAPE_KEY>> last_state(shapes);
    RAND_SEQUENCE random;  // every render nudges its outlines alike
    EVALUATION_ERRORS errors;
    PATH evaluated;  // each shape's path in turn
    // The caller's thread rasterises too, so one helper fewer than cores.
    const int helpers = options.threads == kAllCores ? usable_cores() - 1 : options.threads;
    PART_WRITER out(shapes, helpers, options.max_part_bytes, report);
    if (!go_on(0, animator.frame_count)) return cancelled();

    const std::array<int, kPartCount> part_start = {0, p1, p2, p3};
    int next_part = 0;
    bool stopped = false;

    // Outlines are evaluated and nudged here, in order; the workers turn
    // them into masks, which are written in that order with their index lines.
    auto run = [&]() -> bool {
        for (; animator.current < animator.frame_count; ++animator.current) {
            const int f = animator.current;
            if (next_part < kPartCount && f == part_start[next_part]) {
                if (!out.begin_part(path, next_part)) return false;
                for (auto& s : last_state) s.reset();
                ++next_part;
            }
            if (!go_on(f, animator.frame_count)) {
                stopped = true;
                return false;
            }
            for (int i = 0; i < shapes; ++i) {
                FSHAPE& s = animator.shape_at(i);
                bool drawn = !unchanged(last_state[i], s);
                if (drawn) {
                    last_state[i] = s.snapshot();
                    OUTLINE prepared =
                        prepare_shape(s, evaluated, i, doc.template_name(i), random, errors);
                    if (!out.add_mask(std::move(prepared))) return false;
                }
                out.add_line(f, i, drawn, s.get_colour(), index_opacity(s.get_alpha()));
            }
            if (!out.write_ready()) return false;
        }
        return out.finish();
    };
    bool ok = run();
    if (options.tally) *options.tally = out.tally();

    if (!ok) out.discard();
    for (const EVAL_ERROR& e : errors.errors)
        report.report(
            sequence, 0,
            MESSAGE(MESSAGE_KIND::template_error_while_rendering, {e.template_name, e.message}));
    if (stopped) return cancelled();
    if (!ok) return false;
    go_on(animator.frame_count, animator.frame_count);
    return true;
}

int briefing_part_count(int p1, int p2, int p3, int frame_count) {
    if (frame_count <= 0) return 0;
    const std::array<int, kPartCount> part_start = {0, p1, p2, p3};
    int parts = 1;
    // A part begins only at a frame the render reaches after the last one began.
    while (parts < kPartCount && part_start[parts] > part_start[parts - 1] &&
           part_start[parts] < frame_count)
        ++parts;
    return parts;
}
