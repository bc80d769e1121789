#include "render/batch.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "animation/sequence_file.h"
#include "base/file_handle.h"
#include "base/number_text.h"
#include "base/regular_file.h"
#include "base/text.h"
#include "render/briefing.h"

namespace {

// The fields of a batch line, separated by white space as scanf separates them.
class BATCH_FIELDS {
  public:
    explicit BATCH_FIELDS(std::string_view text) : rest_(text) {}

    // A run of non-blank characters; false when none is left or it is too long.
    bool text(std::string& out) {
        const std::string_view word = next_word(rest_);
        if (word.empty() || word.size() > kMaxBatchField) return false;
        out.assign(word);
        return true;
    }

    // An optional sign and decimal digits; false (nothing consumed) when the
    // next field does not begin with one.  Reading ends after the digits.
    bool number(int& out) {
        rest_ = trim_left(rest_);
        const INTEGER_TEXT n = scan_integer(rest_);
        if (n.length == 0) return false;
        // Too large a number is clamped; its digits still all belong to it.
        out = saturated<int>(n.value);
        rest_.remove_prefix(n.length);
        return true;
    }

  private:
    std::string_view rest_;
};

// Reads one line without its line feed; false at the end of the file or on a
// read error (a line cut short by the error is not used).
bool read_line(std::FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::getc(f)) != EOF) {
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    return !line.empty() && !std::ferror(f);
}

}  // namespace

LINE_KIND parse_batch_line(std::string_view line, BATCH_LINE& out) {
    out = BATCH_LINE{};
    line = trim_left(line);
    if (!line.empty() && line[0] == '#') return LINE_KIND::comment;
    BATCH_FIELDS fields(line);
    if (!fields.text(out.output) || !fields.text(out.sequence)) {
        out = BATCH_LINE{};
        return LINE_KIND::bad;
    }
    if (fields.number(out.p1) && fields.number(out.p2)) fields.number(out.p3);
    return LINE_KIND::job;
}

std::string native_path(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

bool make_folders(const std::string& path, REPORT& report) {
    const std::string p = native_path(path);
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/') continue;
        const std::string folder = p.substr(0, i);
        if (::mkdir(folder.c_str(), 0777) == 0) continue;
        int e = errno;
        struct stat info {};
        if (e == EEXIST) {
            if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
            e = ENOTDIR;  // a file, or a link to nothing, holds the name
        }
        // A parent already in place that this user may not create into
        // (a mount point, "/") is no error while the path goes on.
        if (i < p.size() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        report.report(p, 0,
                      folder == p ? MESSAGE(MESSAGE_KIND::cannot_create_folder, {errno_message(e)})
                                  : MESSAGE(MESSAGE_KIND::cannot_create_parent_folder,
                                            {folder, errno_message(e)}));
        return false;
    }
    return true;
}

BATCH_STATUS run_batch(SEQUENCE_DOCUMENT& doc, const std::string& batch_file, REPORT& report,
                       const BATCH_PROGRESS& progress) {
    MESSAGE why;
    FILE_HANDLE file = open_regular_file(batch_file, why);
    if (!file) {
        report.report("", 0, MESSAGE(MESSAGE_KIND::cannot_open_batch_file, {batch_file, why}));
        return BATCH_STATUS::cannot_open;
    }

    // The whole file is read first, so that progress can tell how many
    // sequences there are.
    struct LINE {
        std::string text;
        LINE_KIND kind;
        BATCH_LINE job;
    };
    std::vector<LINE> lines;
    int jobs = 0;
    errno = 0;
    for (std::string text; read_line(file.get(), text);) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // A byte-order mark from a Windows editor is not part of the first field.
        if (lines.empty()) text.erase(0, text.size() - without_byte_order_mark(text).size());
        LINE& line = lines.emplace_back(LINE{std::move(text), LINE_KIND::bad, {}});
        line.kind = parse_batch_line(line.text, line.job);
        if (line.kind == LINE_KIND::job) ++jobs;
    }
    const bool read_failed = std::ferror(file.get());
    const int read_errno = errno;
    file.reset();

    BATCH_STATUS status = BATCH_STATUS::done;
    BATCH_STEP step;
    step.sequence = -1;
    step.sequence_count = jobs;
    auto tell = [&](BATCH_STAGE stage) {
        step.stage = stage;
        return !progress || progress(step);
    };
    for (size_t n = 0; n < lines.size(); ++n) {
        const LINE& line = lines[n];
        if (line.kind == LINE_KIND::comment) continue;
        if (line.kind == LINE_KIND::bad) {
            report.report(
                batch_file, static_cast<int>(n + 1),
                MESSAGE(MESSAGE_KIND::bad_batch_line, {std::string(trim_left(line.text))}));
            status = BATCH_STATUS::some_failed;
            continue;
        }
        const BATCH_LINE& job = line.job;
        ++step.sequence;
        step.job = &job;
        step.frames_done = 0;
        step.frames_total = kFramesNotKnown;
        if (!tell(BATCH_STAGE::loading)) return BATCH_STATUS::cancelled;
        // What the line's sequence and render report names the line too.
        ORIGIN_REPORT line_report(report, batch_file + ":" + std::to_string(n + 1));
        std::string sequence = native_path(job.sequence);
        if (!read_sequence(doc, sequence, line_report)) {
            status = BATCH_STATUS::some_failed;
            continue;
        }
        std::string output = native_path(job.output);
        if (!make_folders(output, line_report)) {
            status = BATCH_STATUS::some_failed;
            continue;
        }
        bool cancel = false;
        auto frames = [&](int done, int total) {
            step.frames_done = done;
            step.frames_total = total;
            cancel = !tell(BATCH_STAGE::rendering);
            return !cancel;
        };
        if (!render_briefing(doc, output, job.p1, job.p2, job.p3, line_report, frames, sequence)) {
            if (!tell(BATCH_STAGE::render_failed)) cancel = true;
            status = BATCH_STATUS::some_failed;
        }
        // A missing template or a template error leaves a shape drawing
        // nothing or less than it should: the briefing is written, but the
        // line did not render what it names.
        if (line_report.count() > 0) status = BATCH_STATUS::some_failed;
        if (cancel) return BATCH_STATUS::cancelled;
    }
    if (read_failed) {
        report.report(batch_file, 0,
                      MESSAGE(MESSAGE_KIND::cannot_read_batch_file, {errno_message(read_errno)}));
        status = BATCH_STATUS::some_failed;
    }
    return status;
}
