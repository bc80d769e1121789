#include "templates/template_loader.h"

#include <algorithm>

#include "base/text.h"
#include "language/code.h"
#include "language/error.h"
#include "templates/template_reader.h"
#include "templates/text_file.h"

namespace {

constexpr long long kMaxSlotCount = FORTH::kMaxSlots;

std::string error_text(const error& e) {
    // what() may carry the fuller text ("Undefined function called: X") with
    // a trailing line feed; a report line wants it without.
    return std::string(trim(e.what()));
}

// Why text cannot be a template file at all, or empty when it can be: a zero
// byte marks a binary file (a picture, a compiled program) that was named by
// mistake, and reading it as lines would only show garbage.
std::string not_text_problem(std::string_view text) {
    const size_t zero = text.find('\0');
    if (zero == std::string_view::npos) return {};
    const auto line =
        std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(zero), '\n') + 1;
    return "not a text file (line " + std::to_string(line) +
           " holds a zero byte): no template read";
}

// Counts outside 0 <= P <= N <= kMaxSlotCount: the block is refused.
bool bad_counts(const TEMPLATE_BLOCK& block) {
    return block.p < 0 || block.p > block.n || block.n > kMaxSlotCount;
}

}  // namespace

TemplateLoader::TemplateLoader(const std::string& path, REPORT& report) {
    std::string text;
    if (!load_text_file(path, "Error loading template file", text, report)) return;
    if (const std::string problem = not_text_problem(text); !problem.empty()) {
        report.report(path, 0, problem);
        return;
    }
    loaded_ = true;
    LOAD_TOTALS totals;
    read_template_blocks(text, [&](TEMPLATE_BLOCK& block) {
        if (!within_limits(block, totals, path, report)) return false;
        finish_block(block, path, report);
        return true;
    });
    if (totals.blocks > 0) return;
    if (trim(text).empty()) {
        report.report(path, 0, "the file is empty: no template found");
    } else {
        report.report(path, 0,
                      "no template found (a template begins with a line \"TEMPLATE name\")");
    }
}

FSHAPE_TPL& TemplateLoader::lookup(const std::string& name) {
    return by_name.try_emplace(name).first->second;
}

bool TemplateLoader::within_limits(const TEMPLATE_BLOCK& block, LOAD_TOTALS& totals,
                                   const std::string& path, REPORT& report) {
    const std::string beyond = "; this one and the rest of the file are not read";
    if (++totals.blocks > kMaxTemplates) {
        report.report(path, block.header_line,
                      "template \"" + block.name + "\": the file holds more than " +
                          std::to_string(kMaxTemplates) +
                          " templates, the most one template file may have" + beyond);
        ++rejected_;
        return false;
    }
    // Blocks refused for their name or counts add no slots; finish_block
    // reports them.
    if (block.name.empty() || bad_counts(block)) return true;
    totals.slots += block.n;
    if (totals.slots > kMaxTemplateSlots) {
        report.report(path, block.header_line,
                      "template \"" + block.name + "\": its " + std::to_string(block.n) +
                          " slots bring the templates to " + std::to_string(totals.slots) +
                          " slots together, more than the " + std::to_string(kMaxTemplateSlots) +
                          " one template file may have" + beyond);
        ++rejected_;
        return false;
    }
    return true;
}

void TemplateLoader::finish_block(const TEMPLATE_BLOCK& block, const std::string& path,
                                  REPORT& report) {
    if (block.name.empty()) {
        report.report(path, block.header_line, "TEMPLATE line without a name; template skipped");
        ++rejected_;
        return;
    }
    if (bad_counts(block)) {
        report.report(path, block.count_line,
                      "template \"" + block.name + "\": bad slot counts " + block.counts +
                          " (need 0 <= points <= slots <= " + std::to_string(kMaxSlotCount) +
                          "); template skipped");
        ++rejected_;
        return;
    }
    FSHAPE_TPL& tpl = lookup(block.name);
    defined_.insert(block.name);
    try {
        tpl.define_slots(static_cast<int>(block.n), static_cast<int>(block.p), block.definition);
    } catch (const error& e) {
        // The slots keep what the program wrote before failing; the drawing
        // program is not compiled, and an earlier block's code must not stay
        // behind with slots it was not compiled for.
        tpl.set_code("");
        add_error(block, "slot definitions", e, path, report);
        return;
    }
    try {
        tpl.set_code(block.code);
    } catch (const error& e) {
        add_error(block, "code", e, path, report);
    }
}

void TemplateLoader::add_error(const TEMPLATE_BLOCK& block, const char* where, const error& e,
                               const std::string& path, REPORT& report) {
    errors.push_back({block.name, block.header_line, e.error_kind, error_text(e)});
    const TEMPLATE_ERROR& added = errors.back();
    report.report(path, added.line,
                  "template \"" + added.name + "\": error " + std::to_string(added.kind) +
                      " in its " + where + ": " + added.message);
}
