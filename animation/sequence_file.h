#pragma once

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

// The text of a sequence file for the document (TEMPLATE lines, keyframe
// lines, one empty line), with "\r\n" line ends and numbers in the C
// locale's notation.
std::string sequence_text(SEQUENCE_DOCUMENT& doc);

// Writes the document's sequence file, replacing the old one whole (see
// base/atomic_file.h: links are followed, a read-only file is refused, the
// permissions are kept).  A failure is reported ("cannot save sequence: "
// and why, under the file's name), returns false and leaves the old file and
// the document unchanged.
bool write_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path);

// Replaces the document with the file's content (clearing `playing`) and poses
// every shape at frame 0: with its key there, else with its blank key.
// Reading ends at the first blank line or the end of the file.  Returns false
// (after reporting file and reason) when the file cannot be opened or reading
// fails; the document then holds what was read so far.  Keyframe lines naming
// a shape not declared before them or a frame outside 0..kMaxSequenceFrame
// are skipped with a report giving the line; the rest of the file loads.
// Shapes with more than kMaxSequenceSlots slots together, or an animation
// that would precalculate more than kMaxPrecalculated frame values, are
// refused with their figures as soon as the file reaches them: false, and
// the document left empty.
// A template the template file lacks is reported once, at its first TEMPLATE
// line, and listed in missing_templates; its shapes still load and draw
// nothing.
bool read_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path);
