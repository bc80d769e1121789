#pragma once

#include <string>

#include "animation/sequence_document.h"

// The text of a sequence file for the document (TEMPLATE lines, keyframe
// lines, one empty line), with "\r\n" line ends.
std::string sequence_text(SEQUENCE_DOCUMENT& doc);

// Writes the document's sequence file.  The old file is replaced only once
// the new one is completely written; a failure is reported (file and reason),
// returns false and leaves the old file and the document unchanged.
bool write_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path);

// Replaces the document with the file's content and poses every shape at
// frame 0.  Returns false (after reporting) when the file cannot be opened or
// reading fails.  Lines naming an unknown shape or a frame outside 0..65535
// are skipped with a report.
bool read_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path);
