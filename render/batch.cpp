#include "render/batch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "animation/sequence_file.h"
#include "base/file_handle.h"
#include "base/number_text.h"
#include "base/text.h"
#include "render/briefing.h"

namespace {

// The fields of a batch line, separated by white space as scanf separates them.
class BATCH_FIELDS {
  public:
    explicit BATCH_FIELDS(std::string_view text) : text_(text) {}

    // A run of non-blank characters; false when none is left or it is too long.
    bool text(std::string& out) {
        skip_blanks();
        size_t start = pos_;
        while (pos_ < text_.size() && !is_blank_char(text_[pos_])) ++pos_;
        if (pos_ == start || pos_ - start > kMaxBatchField) return false;
        out.assign(text_.substr(start, pos_ - start));
        return true;
    }

    // An optional sign and decimal digits; false (nothing consumed) when the
    // next field does not begin with one.  Reading ends after the digits.
    bool number(int& out) {
        skip_blanks();
        const std::string_view rest = text_.substr(pos_);
        const size_t length = integer_length(rest);
        if (length == 0) return false;
        // Too large a number is clamped; its digits still all belong to it.
        out = static_cast<int>(
            std::clamp<long long>(read_integer(rest.substr(0, length)), INT_MIN, INT_MAX));
        pos_ += length;
        return true;
    }

  private:
    void skip_blanks() {
        while (pos_ < text_.size() && is_blank_char(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

void say(std::FILE* progress, const std::string& text) {
    if (!progress) return;
    std::fputs(text.c_str(), progress);
    std::fflush(progress);
}

std::string reason(int e) {
    return e ? std::strerror(e) : "unknown error";
}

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

std::string_view strip_leading_blanks(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    return line.substr(i);
}

LINE_KIND parse_batch_line(std::string_view line, BATCH_LINE& out) {
    out = BATCH_LINE{};
    line = strip_leading_blanks(line);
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

void make_folders(const std::string& path) {
    const std::string p = native_path(path);
    for (size_t i = 1; i < p.size(); ++i) {
        if (p[i] == '/') ::mkdir(p.substr(0, i).c_str(), 0777);
    }
    if (!p.empty()) ::mkdir(p.c_str(), 0777);
}

BATCH_STATUS run_batch(SEQUENCE_DOCUMENT& doc, const std::string& batch_file, REPORT& report,
                       std::FILE* progress) {
    doc.batch = true;
    errno = 0;
    FILE_HANDLE file(std::fopen(batch_file.c_str(), "rb"));
    struct stat info {};
    if (file && ::fstat(::fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode)) {
        file.reset();
        errno = EISDIR;
    }
    if (!file) {
        report.report("", 0, "Cannot open file: " + batch_file + " (" + reason(errno) + ")");
        return BATCH_STATUS::cannot_open;
    }

    BATCH_STATUS status = BATCH_STATUS::done;
    std::string line;
    for (int number = 1; read_line(file.get(), line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A byte-order mark from a Windows editor is not part of the first field.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        BATCH_LINE job;
        LINE_KIND kind = parse_batch_line(line, job);
        if (kind == LINE_KIND::comment) continue;
        if (kind == LINE_KIND::bad) {
            report.report(batch_file, number,
                          "Bad batchfile line:\n" + std::string(strip_leading_blanks(line)));
            status = BATCH_STATUS::some_failed;
            continue;
        }
        say(progress, "Loading sequence: " + job.sequence + "\n");
        std::string sequence = native_path(job.sequence);
        if (!read_sequence(doc, sequence)) {
            status = BATCH_STATUS::some_failed;
            continue;
        }
        std::string output = native_path(job.output);
        make_folders(output);
        if (!render_briefing(doc, output, job.p1, job.p2, job.p3, report, progress, sequence))
            status = BATCH_STATUS::some_failed;
    }
    if (std::ferror(file.get())) {
        report.report(batch_file, 0, "cannot read file: " + reason(errno));
        status = BATCH_STATUS::some_failed;
    }
    return status;
}
