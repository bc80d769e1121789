#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/message.h"

// How the core tells its user that something went wrong.  The core never
// prints and never shows a window: it hands each problem to a REPORT sink.
// Command-line tools print to stderr; the editor shows message boxes, each
// problem in its author's language from its message's kind.
struct REPORT_ITEM {
    REPORT_ITEM(std::string file_ = {}, int line_ = 0, MESSAGE message_ = {},
                std::string origin_ = {})
        : file(std::move(file_)),
          line(line_),
          message(std::move(message_)),
          text(message.text()),
          origin(std::move(origin_)) {}
    // A text made elsewhere, shown as it is: the preview tool's, or one a
    // window already wrote in its own language.
    REPORT_ITEM(std::string file_, int line_, std::string text_, std::string origin_ = {})
        : REPORT_ITEM(std::move(file_), line_, MESSAGE(MESSAGE_KIND::plain, {std::move(text_)}),
                      std::move(origin_)) {}

    std::string file;  // empty when no file is involved
    int line = 0;      // 0 when there is no line
    MESSAGE message;
    std::string text;  // the message's English text, as the console prints it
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
    void report(std::string file, int line, MESSAGE message) {
        report(REPORT_ITEM(std::move(file), line, std::move(message)));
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
