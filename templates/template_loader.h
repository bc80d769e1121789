#pragma once

#include <list>
#include <map>
#include <set>
#include <string>

#include "base/report.h"
#include "language/code.h"
#include "templates/template.h"

class error;
struct TEMPLATE_BLOCK;

// A language error met while a block of the template file was finished.
struct TEMPLATE_ERROR {
    std::string name;  // template name
    int line = 0;      // line of the block's TEMPLATE header
    int kind = 0;      // error_kind
    MESSAGE message;   // the error's fuller message where there is one
};

// Most template blocks one template file may hold.  Every template keeps its
// own dictionary of the built-in words, some 6 KB, and is compiled at
// start-up: a 50 MB file of 850,000 tiny templates took 5.7 GB before the
// editor showed a window.  The sample set has 11 templates, a game's whole
// set a few dozen.  A name defined twice counts twice: each block is compiled.
constexpr int kMaxTemplates = 4096;

// Most slots the templates of one file may have together.  Each slot costs
// its template some 250 bytes and microseconds at start-up (a prototype slot,
// a variable and two dictionary entries, once for the slot definition
// program and again for the code), so an 88 KB file of templates with 4,095
// slots each took 2.1 GB.  The sample set has 26 slots in all; this allows
// sixteen templates with the most slots one template may have.
constexpr long long kMaxTemplateSlots = 16LL * FORTH::kMaxSlots;

// The library of templates by name, read from template.set.
class TemplateLoader {
  public:
    // std::map nodes never move, so references to templates stay valid.
    // std::string compares as unsigned bytes (char_traits<char>::compare).
    std::map<std::string, FSHAPE_TPL> by_name;
    std::list<TEMPLATE_ERROR> errors;  // one per failing block, in file order

    TemplateLoader() = default;
    // Reads the template file; never fails.  A file that cannot be read
    // ("Error loading template file: " and the reason) or is no text file is
    // reported and leaves the library empty, and so is one holding no
    // template.  A block without a name or with bad counts is skipped, and
    // one beyond kMaxTemplates or kMaxTemplateSlots ends the reading; each is
    // reported with file and line, as are language errors.
    explicit TemplateLoader(const std::string& path, REPORT& report);
    virtual ~TemplateLoader() = default;

    // Whether the file could be read as a text file.
    bool loaded() const { return loaded_; }
    // Blocks refused (reported, not added to the library): without a name,
    // with bad counts, or beyond the file's limits.
    int rejected() const { return rejected_; }

    FSHAPE_TPL& lookup(const std::string& name);  // adds an empty template
    // The template of that name, or null; adds nothing.
    const FSHAPE_TPL* find(const std::string& name) const {
        auto it = by_name.find(name);
        return it == by_name.end() ? nullptr : &it->second;
    }
    // Whether the template file has a block of that name (lookup's stand-ins
    // do not count).
    bool defines(const std::string& name) const { return defined_.count(name) > 0; }
    template <class List>
    bool list_names(List& out) const {
        if (by_name.empty()) return false;
        for (const auto& entry : by_name) out.push_back(entry.first);
        return true;
    }

  private:
    // What the blocks read so far hold, against the file's limits.
    struct LOAD_TOTALS {
        int blocks = 0;
        long long slots = 0;
    };

    bool loaded_ = false;
    int rejected_ = 0;
    std::set<std::string> defined_;

    // Counts the block; false (reported) when it goes beyond a limit.
    bool within_limits(const TEMPLATE_BLOCK& block, LOAD_TOTALS& totals, const std::string& path,
                       REPORT& report);

    void finish_block(const TEMPLATE_BLOCK& block, const std::string& path, REPORT& report);
    // where: error_in_slot_definitions or error_in_template_code.
    void add_error(const TEMPLATE_BLOCK& block, MESSAGE_KIND where, const error& e,
                   const std::string& path, REPORT& report);
};
