#pragma once

#include <cstdio>

#include "render/batch.h"

// A batch run's progress as the console shows it: "Loading sequence: NAME",
// "Precalculating animation ... Done! ", " Rendering frames " with a dot
// per frame and "Done! " at the end.  Never cancels.
class CONSOLE_PROGRESS {
  public:
    explicit CONSOLE_PROGRESS(std::FILE* out) : out_(out) {}
    bool operator()(const BATCH_STEP& step);

  private:
    void say(const char* text);

    std::FILE* out_;
    bool rendering_ = false;  // " Rendering frames " is out for this render
    bool mid_line_ = false;   // a render's texts have begun a line
};
