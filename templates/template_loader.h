#pragma once

#include <list>
#include <map>
#include <set>
#include <string>

#include "base/report.h"
#include "templates/template.h"

class error;
struct TEMPLATE_BLOCK;

// A language error met while a block of the template file was finished.
struct TEMPLATE_ERROR {
    std::string name;     // template name
    int line = 0;         // line of the block's TEMPLATE header
    int kind = 0;         // error_kind
    std::string message;  // the error's what(): the fuller text where there is one
};

// The library of templates by name, read from template.set.
class TemplateLoader {
  public:
    // std::map nodes never move, so references to templates stay valid.
    // std::string compares as unsigned bytes (char_traits<char>::compare).
    std::map<std::string, FSHAPE_TPL> by_name;
    std::list<TEMPLATE_ERROR> errors;  // one per failing block, in file order

    TemplateLoader() = default;
    // Reads the template file; never fails.  A file that cannot be opened is
    // reported ("Error loading template file") and leaves the library empty;
    // bad counts and language errors are reported with file and line.
    explicit TemplateLoader(const std::string& path, REPORT& report);
    virtual ~TemplateLoader() = default;

    // Whether the file could be opened at all.
    bool loaded() const { return loaded_; }
    // Blocks refused for their counts (reported, not added to the library).
    int rejected() const { return rejected_; }

    FSHAPE_TPL& lookup(const std::string& name);  // adds an empty template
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
    bool loaded_ = false;
    int rejected_ = 0;
    std::set<std::string> defined_;

    void finish_block(const TEMPLATE_BLOCK& block, const std::string& path, REPORT& report);
    void add_error(const TEMPLATE_BLOCK& block, const char* where, const error& e,
                   const std::string& path, REPORT& report);
};
