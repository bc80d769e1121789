#include "templates/template_loader.h"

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

}  // namespace

TemplateLoader::TemplateLoader(const std::string& path, REPORT& report) {
    std::string text;
    if (!read_text_file(path, text)) {
        report.report(path, 0, "Error loading template file");
        return;
    }
    loaded_ = true;
    for (const TEMPLATE_BLOCK& block : read_template_blocks(text))
        finish_block(block, path, report);
}

FSHAPE_TPL& TemplateLoader::lookup(const std::string& name) {
    return by_name.try_emplace(name).first->second;
}

void TemplateLoader::finish_block(const TEMPLATE_BLOCK& block, const std::string& path,
                                  REPORT& report) {
    if (block.p < 0 || block.p > block.n || block.n > kMaxSlotCount) {
        report.report(path, block.count_line,
                      "template \"" + block.name + "\": bad slot counts " +
                          std::to_string(block.n) + " " + std::to_string(block.p) +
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
