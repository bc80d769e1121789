#include "render/briefing.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "animation/frame_animator.h"
#include "geometry/ctrl_point.h"
#include "geometry/path.h"
#include "render/mask_pack.h"
#include "render/mask_workers.h"
#include "render/raster.h"
#include "shapes/evaluation_errors.h"

namespace {

constexpr int kPartCount = 4;
constexpr double kSamePosition = 1e-7;  // closer than this, a slot has not moved
constexpr int kOpacityScale = 204;      // the player's full opacity
constexpr size_t kFileBuffer = 1 << 16;

struct FILE_CLOSE {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FILE_PTR = std::unique_ptr<std::FILE, FILE_CLOSE>;

// One output file of a part: every failure is reported with the file's name
// and the system's reason, and the caller stops.
class OUTPUT_FILE {
  public:
    // Creates or empties the file, keeping other writers out: the lock is
    // taken before the old content is cut, so a second run writing the same
    // folder fails instead of truncating what the first is writing.
    bool create(std::string name, Report& report) {
        name_ = std::move(name);
        errno = 0;
        int fd = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return fail(report, "cannot create file");
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK) {
                report.report(name_, 0, "cannot create file: another program is writing it");
                return false;
            }
            errno = e;
            return fail(report, "cannot create file");
        }
        struct stat info;
        // Only a file with content is cut: the file system takes cutting even
        // an empty file as a reason to write it out at once when it is closed.
        if (::fstat(fd, &info) != 0 ||
            (S_ISREG(info.st_mode) && info.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
            int e = errno;
            ::close(fd);
            errno = e;
            return fail(report, "cannot create file");
        }
        file_.reset(::fdopen(fd, "wb"));
        if (!file_) {
            int e = errno;
            ::close(fd);
            errno = e;
            return fail(report, "cannot create file");
        }
        // Masks come in pieces of a few hundred bytes to a few hundred
        // kilobytes; a larger buffer saves most of the system calls.
        std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBuffer);
        size_ = 0;
        return true;
    }

    bool write(const void* data, size_t n, Report& report) {
        errno = 0;
        if (std::fwrite(data, 1, n, file_.get()) != n) return fail(report, "cannot write file");
        size_ += static_cast<long long>(n);
        return true;
    }

    // Flushes and closes; a write that only fails here (disk full) is caught.
    bool close(Report& report) {
        if (!file_) return true;
        errno = 0;
        bool flushed = std::fflush(file_.get()) == 0;
        int flush_errno = errno;
        bool closed = std::fclose(file_.release()) == 0;
        if (!flushed) errno = flush_errno;
        if (!flushed || !closed) return fail(report, "cannot write file");
        return true;
    }

    // Closes the file and removes it, still holding the lock while the name
    // goes, so no other writer's file is removed in its place.
    void discard() {
        if (!file_) return;
        ::unlink(name_.c_str());
        file_.reset();
    }

    long long size() const { return size_; }
    const std::string& name() const { return name_; }

  private:
    bool fail(Report& report, const char* what) {
        int e = errno;
        report.report(name_, 0,
                      std::string(what) + ": " + (e ? std::strerror(e) : "unknown error"));
        file_.reset();
        return false;
    }

    std::string name_;
    FILE_PTR file_;
    long long size_ = 0;
};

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

// "%d %d %d %d" and CR LF into line (64 bytes hold any four ints); returns
// the length.  Written by hand: it runs for every shape of every frame.
size_t index_line(char* line, int shape, int offset, int colour, int opacity) {
    char* p = line;
    char* end = line + 64;
    const int fields[] = {shape, offset, colour, opacity};
    for (int k = 0; k < 4; ++k) {
        if (k) *p++ = ' ';
        p = std::to_chars(p, end, fields[k]).ptr;
    }
    *p++ = '\r';
    *p++ = '\n';
    return static_cast<size_t>(p - line);
}

// The files of the current part.  Index lines wait in order until the masks
// they point at, rasterised elsewhere, are written.
class PART_WRITER {
  public:
    PART_WRITER(int shapes, int threads, long long max_bytes, Report& report)
        : last_offset_(shapes, 0),
          workers_(threads, kMaskWidth, kMaskHeight),
          max_bytes_(max_bytes),
          report_(report) {}

    // Finishes the open part, if any, and creates the files of part k.
    bool begin_part(const std::string& path, int k) {
        if (!end_part()) return false;
        if (k > 0) {
            finished_.push_back(data_.name());
            finished_.push_back(index_.name());
        }
        part_ = k;
        return data_.create(part_file_name(path, k, ".dat"), report_) &&
               index_.create(part_file_name(path, k, ".off"), report_);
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
    bool end_part() { return write(0) && data_.close(report_) && index_.close(report_); }

    // Removes every file this run has begun.
    void discard() {
        data_.discard();
        index_.discard();
        for (const std::string& name : finished_) ::unlink(name.c_str());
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
            char line[64];
            size_t len = index_line(line, l.shape, static_cast<int>(last_offset_[l.shape]),
                                    l.colour, l.opacity);
            if (!index_.write(line, len, report_)) return false;
        }
        return true;
    }

    bool write_mask(int frame, int shape) {
        std::span<const uint8_t> mask = workers_.oldest();
        if (data_.size() + static_cast<long long>(mask.size()) > max_bytes_) {
            report_.report(data_.name(), 0,
                           "cannot write file: part " + std::to_string(part_) +
                               " would grow beyond " + std::to_string(max_bytes_) +
                               " bytes at frame " + std::to_string(frame) +
                               ", more than its index can address; begin a new part at an "
                               "earlier frame");
            return false;
        }
        last_offset_[shape] = data_.size();
        if (!data_.write(mask.data(), mask.size(), report_)) return false;
        workers_.pop();
        return true;
    }

    OUTPUT_FILE data_, index_;
    std::vector<std::string> finished_;  // the part files this run has closed
    std::deque<LINE> lines_;
    std::vector<long long> last_offset_;
    MASK_WORKERS workers_;
    const long long max_bytes_;
    Report& report_;
    int part_ = 0;
};

}  // namespace

std::string part_file_name(const std::string& path, int part, const char* extension) {
    std::string name = "part" + std::to_string(part) + extension;
    return path.empty() ? name : path + "/" + name;
}

int index_opacity(double alpha) {
    return opacity_byte(alpha, kOpacityScale);
}

bool render_briefing(SEQUENCE_DOCUMENT& doc, const std::string& path, int p1, int p2, int p3,
                     Report& report, const RENDER_PROGRESS& progress, const std::string& sequence,
                     const RENDER_OPTIONS& options) {
    auto go_on = [&](int done, int total) { return !progress || progress(done, total); };
    auto cancelled = [&]() {
        report.report(path, 0, "rendering cancelled");
        return false;
    };
    if (!go_on(0, kFramesNotKnown)) return cancelled();
    FRAME_ANIMATOR& animator = doc.rebuild_animator();
    const int shapes = std::min(animator.shape_count, static_cast<int>(animator.per_frame.size()));

    std::vector<std::optional<SHAPE_KEY>> last_state(shapes);
    RAND_SEQUENCE random;  // every render nudges its outlines alike
    EVALUATION_ERRORS errors;
    int threads = options.threads;
    if (threads == kAllCores) threads = usable_cores() > 1 ? usable_cores() : 0;
    PART_WRITER out(shapes, threads, options.max_part_bytes, report);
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
                    PATH outline(2);
                    outline.reset();
                    errors.evaluate(s, outline, i, doc.template_name(i));
                    if (!out.add_mask(prepare_outline(outline, s.get_width(), random)))
                        return false;
                }
                out.add_line(f, i, drawn, s.get_colour(), index_opacity(s.get_alpha()));
            }
            if (!out.write_ready()) return false;
        }
        return out.end_part();
    };
    bool ok = run();

    if (stopped) out.discard();
    for (const EVAL_ERROR& e : errors.errors)
        report.report(sequence, 0, "template " + e.template_name + ": " + e.message);
    if (stopped) return cancelled();
    if (!ok) return false;
    go_on(animator.frame_count, animator.frame_count);
    return true;
}
