#include "templates/template_loader.h"

#include <algorithm>

#include "base/text.h"
#include "language/code.h"
#include "language/error.h"
#include "templates/template_reader.h"
#include "templates/text_file.h"

namespace {

constexpr long long kMaxSlotCount = FORTH::kMaxSlots;

// Why text cannot be a template file at all, or empty when it can be: a zero
// byte marks a binary file (a picture, a compiled program) that was named by
// mistake, and reading it as lines would only show garbage.
MESSAGE not_text_problem(std::string_view text) {
    const size_t zero = text.find('\0');
    if (zero == std::string_view::npos) return {};
    const auto line =
        std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(zero), '\n') + 1;
    return MESSAGE(MESSAGE_KIND::template_file_not_text, {line});
}

// Counts outside 0 <= P <= N <= kMaxSlotCount: the block is refused.
bool bad_counts(const TEMPLATE_BLOCK& block) {
    return block.p < 0 || block.p > block.n || block.n > kMaxSlotCount;
}

}  // namespace

TemplateLoader::TemplateLoader(const std::string& path, REPORT& report) {
    std::string text;
    if (!load_text_file(path, MESSAGE_KIND::cannot_load_template_file, text, report)) return;
    if (MESSAGE problem = not_text_problem(text); !problem.empty()) {
        report.report(path, 0, std::move(problem));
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
    report.report(
        path, 0,
        trim(text).empty() ? MESSAGE_KIND::template_file_empty : MESSAGE_KIND::no_template_found);
}

FSHAPE_TPL& TemplateLoader::lookup(const std::string& name) {
    return by_name.try_emplace(name).first->second;
}

bool TemplateLoader::within_limits(const TEMPLATE_BLOCK& block, LOAD_TOTALS& totals,
                                   const std::string& path, REPORT& report) {
    if (++totals.blocks > kMaxTemplates) {
        report.report(path, block.header_line,
                      MESSAGE(MESSAGE_KIND::too_many_templates, {block.name, kMaxTemplates}));
        ++rejected_;
        return false;
    }
    // Blocks refused for their name or counts add no slots; finish_block
    // reports them.
    if (block.name.empty() || bad_counts(block)) return true;
    totals.slots += block.n;
    if (totals.slots > kMaxTemplateSlots) {
        report.report(path, block.header_line,
                      MESSAGE(MESSAGE_KIND::too_many_template_slots,
                              {block.name, block.n, totals.slots, kMaxTemplateSlots}));
        ++rejected_;
        return false;
    }
    return true;
}

void TemplateLoader::finish_block(const TEMPLATE_BLOCK& block, const std::string& path,
                                  REPORT& report) {
    if (block.name.empty()) {
        report.report(path, block.header_line, MESSAGE_KIND::template_without_name);
        ++rejected_;
        return;
    }
    if (bad_counts(block)) {
        report.report(
            path, block.count_line,
            MESSAGE(MESSAGE_KIND::bad_slot_counts, {block.name, block.counts, kMaxSlotCount}));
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
        add_error(block, MESSAGE_KIND::error_in_slot_definitions, e, path, report);
        return;
    }
    try {
        tpl.set_code(block.code);
    } catch (const error& e) {
        add_error(block, MESSAGE_KIND::error_in_template_code, e, path, report);
    }
}

void TemplateLoader::add_error(const TEMPLATE_BLOCK& block, MESSAGE_KIND where, const error& e,
                               const std::string& path, REPORT& report) {
    errors.push_back({block.name, block.header_line, e.error_kind, e.description()});
    const TEMPLATE_ERROR& added = errors.back();
    report.report(path, added.line, MESSAGE(where, {added.name, added.kind, added.message}));
}
