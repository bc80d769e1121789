#pragma once

#include <cstdio>
#include <string>

#include "animation/sequence_document.h"

// Largest frame number a keyframe line may carry: the editor's frame boxes
// accept 0 to this, and a larger one would make the animator hold frames no
// one can reach.
constexpr int kMaxSequenceFrame = 65535;

// Most slots the shapes of one sequence may have together: each shape copies
// its template's slots and each keyframe holds a point per slot.  A briefing
// has a few hundred.
constexpr long long kMaxSequenceSlots = 1LL << 20;

// Problems of single lines that one read reports one by one; the rest are
// counted in one report.  A binary file opened by mistake would otherwise
// give a message for every line, in the editor a message box each.
constexpr int kMaxSequenceLineReports = 20;

// The text of a sequence file for the document (TEMPLATE lines, keyframe
// lines, one empty line), with "\r\n" line ends and numbers in the C
// locale's notation.
std::string sequence_text(SEQUENCE_DOCUMENT& doc);

// Writes the document's sequence file, replacing the old one whole (see
// base/atomic_file.h: links are followed, a read-only file is refused, the
// permissions are kept).  A failure is reported ("cannot save sequence: "
// and why, under the file's name), returns false and leaves the old file and
// the document unchanged.
bool write_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path, REPORT& report);

// What reading a sequence file did with the document.
enum class SEQUENCE_READ {
    read,        // the file, to its end or its first blank line, replaced the document
    broken_off,  // a read error stopped it after some keyframe: what was read replaced it
    refused,     // the document is as it was
};

// Reads a sequence file in place of the document's sequence.  The file is
// read apart from the document, which takes its shapes, names, keyframes and
// missing templates only when the file is kept; it then clears `playing`,
// drops the animator, selects shape 0 and poses every shape at frame 0 (with
// its key there, else with its blank key).  Reading ends at the first blank
// line or the end of the file.
//
// read: the file replaced the document.  Problems with single lines were
// reported with the line: keyframe lines naming a shape not declared before
// them, a frame outside 0..kMaxSequenceFrame or a number that is not finite,
// and lines that are neither TEMPLATE nor keyframe lines, are skipped; lines
// after the blank line that ends the sequence were not read; the file ends
// in the middle of a keyframe line too short for its shape (the missing
// numbers repeat its last, as on any short line).  A template the template
// file lacks is reported once, at its first TEMPLATE line, and listed in
// missing_templates; its shapes load and draw nothing.  After
// kMaxSequenceLineReports such reports the rest are only counted, in one
// report at the end.
//
// refused (reported with file and reason): the document, its templates and
// missing_templates are untouched when the file cannot be opened or is no
// regular file, when the shapes would have more than kMaxSequenceSlots slots
// together or the animation would precalculate more than kMaxPrecalculated
// frame values (refused with their figures at the line that reaches them:
// "...; sequence not loaded"), and when a read error comes before any
// keyframe was read.
//
// broken_off (reported): a read error after some keyframe; the document
// holds what was read, without posing.
SEQUENCE_READ read_sequence_file(SEQUENCE_DOCUMENT& doc, const std::string& path, REPORT& report);
// The same from a file the caller opened; path names it in reports.
SEQUENCE_READ read_sequence_file(SEQUENCE_DOCUMENT& doc, const std::string& path, std::FILE* file,
                                 REPORT& report);

// Reads sequence text apart from the document, by the same rules and with the
// same reports, into content (its shapes posed at frame 0 when read whole);
// the document is left as it is.  For text that is to join the document.
SEQUENCE_READ read_sequence_content(SEQUENCE_DOCUMENT& doc, const std::string& path,
                                    std::FILE* file, SEQUENCE_CONTENT& content, REPORT& report);

// Whether read_sequence_file read the whole sequence (SEQUENCE_READ::read).
bool read_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path, REPORT& report);
