#pragma once

#include "base/report.h"
#include "preview/briefing.h"

// Checks a loaded briefing as the game will read it: every packed mask of
// every .dat file (header, row lengths, tokens), every .off line (four
// integers in range, an offset that starts a mask of the same part, shape
// indexes 0 ... N-1 in each frame) and the same shape count in every frame.
// Each problem goes to `report` with its file and its byte offset (.dat) or
// line (.off); after kMaxProblemsPerFile problems in one file the rest of
// that file's are counted in one closing line.  Returns the number of
// problems, 0 for a sound briefing.  The .dat files are read mask by mask;
// running out of memory throws OUT_OF_MEMORY_READING naming the file.
int check_briefing(BRIEFING& briefing, REPORT& report);

constexpr int kMaxProblemsPerFile = 100;  // enough to see a pattern; more only scroll
