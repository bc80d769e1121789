#pragma once

#include <string>
#include <utility>
#include <vector>

// How the core tells its user that something went wrong.  The core never
// prints and never shows a window: it hands each problem to a REPORT sink.
// Command-line tools print to stderr; the editor shows message boxes.
struct REPORT_ITEM {
    std::string file;  // empty when no file is involved
    int line = 0;      // 0 when there is no line
    std::string text;

    // "file:line: text", "file: text" or "text".
    std::string format() const {
        std::string out;
        if (!file.empty()) {
            out = file;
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
    void report(std::string file, int line, std::string text) {
        report(REPORT_ITEM{std::move(file), line, std::move(text)});
    }
};

// Keeps every report; tests and callers that decide later what to show use it.
class COLLECTING_REPORT : public REPORT {
  public:
    std::vector<REPORT_ITEM> items;
    void report(const REPORT_ITEM& item) override { items.push_back(item); }
    using REPORT::report;
};

// The sink used where no caller can pass one down (the text word finding no
// font deep inside a template run).  Discards reports until a program sets it.
REPORT& process_report();
void set_process_report(REPORT* sink);
