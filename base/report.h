#pragma once

#include <string>
#include <utility>
#include <vector>

// How the core tells its user that something went wrong.  The core never
// prints and never shows a window: it hands each problem to a REPORT sink.
// Command-line tools print to stderr; the editor shows message boxes.
struct REPORT_ITEM {
    REPORT_ITEM(std::string file_ = {}, int line_ = 0, std::string text_ = {},
                std::string origin_ = {})
        : file(std::move(file_)), line(line_), text(std::move(text_)), origin(std::move(origin_)) {}

    std::string file;  // empty when no file is involved
    int line = 0;      // 0 when there is no line
    std::string text;
    // Where the work that met the problem was asked for, as "file:line" (the
    // batch line of a sequence), or empty.
    std::string origin;

    // "file:line: text", "file: text" or "text", after "origin: " if any.
    std::string format() const {
        std::string out;
        if (!origin.empty()) out = origin + ": ";
        if (!file.empty()) {
            out += file;
            if (line > 0) {
                out += ':';
                out += std::to_string(line);
            }
            out += ": ";
        }
        out += text;
        return out;
    }
};

class REPORT {
  public:
    virtual ~REPORT() = default;
    virtual void report(const REPORT_ITEM& item) = 0;
    // The problems one piece of work met (a load, a batch run, the start-up
    // files), handed on together once it is over: a sink that shows them to
    // a person shows them at once instead of one after another.
    virtual void report_all(const std::vector<REPORT_ITEM>& items) {
        for (const REPORT_ITEM& item : items) report(item);
    }
    void report(std::string file, int line, std::string text) {
        report(REPORT_ITEM(std::move(file), line, std::move(text)));
    }
};

// Keeps every report; tests and callers that decide later what to show use it.
class COLLECTING_REPORT : public REPORT {
  public:
    std::vector<REPORT_ITEM> items;
    void report(const REPORT_ITEM& item) override { items.push_back(item); }
    using REPORT::report;
};

// Passes every report on with its origin set: what a batch line's sequence
// reports names the line too.  Counts them, so the line knows it met a problem.
class ORIGIN_REPORT : public REPORT {
  public:
    ORIGIN_REPORT(REPORT& next, std::string origin) : next_(next), origin_(std::move(origin)) {}
    void report(const REPORT_ITEM& item) override {
        REPORT_ITEM passed = item;
        if (passed.origin.empty()) passed.origin = origin_;
        ++count_;
        next_.report(passed);
    }
    using REPORT::report;
    int count() const { return count_; }

  private:
    REPORT& next_;
    std::string origin_;
    int count_ = 0;
};

// The sink used where no caller can pass one down (the text word finding no
// font deep inside a template run).  Discards reports until a program sets it.
REPORT& process_report();
void set_process_report(REPORT* sink);
