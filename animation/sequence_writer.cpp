/*
 * Builds a sequence file's text from the document and writes it through replace_file, which
 * reports failures and leaves the old file unchanged.
 */
#include <string>
#include <vector>

#include "animation/sequence_file.h"
#include "base/atomic_file.h"

std::string sequence_text(SEQUENCE_DOCUMENT& doc) {
    const int count = doc.shape_count();
    std::vector<int> renumber(count, -1);
    std::string text;
    int next = 0;
    for (int i = 0; i < count; ++i) {
        // Unkeyed shapes get no TEMPLATE line, and the kept ones are numbered densely: with keys
        // on shapes 0 and 2 only, renumber becomes {0, -1, 1}, so serialize writes shape 2's
        // keyframes as shape 1.
        if (!doc.frames.has_keys(i)) continue;
        renumber[i] = next++;
        text += "TEMPLATE ";
        text += doc.template_name(i);
        text += "\r\n";
    }
    text += doc.frames.serialize(renumber);
    text += "\r\n";
    return text;
}

bool write_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path, REPORT& report) {
    MESSAGE problem;
    if (replace_file(path, sequence_text(doc), problem)) return true;
    report.report(path, 0, MESSAGE(MESSAGE_KIND::cannot_save_sequence, {std::move(problem)}));
    return false;
}
