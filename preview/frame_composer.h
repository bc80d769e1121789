#pragma once

#include "base/image.h"
#include "base/report.h"
#include "preview/briefing.h"
#include "preview/mask_cache.h"

// Composes briefing frames as the game shows them: the background (black
// when there is none), then every index line of the frame in order, its mask
// blended in its colour and opacity.
class FRAME_COMPOSER {
  public:
    // `background` of any size is placed at (0, 0) and clipped or padded with
    // black.  The briefing must outlive the composer, which reads its masks
    // from the parts' .dat files.
    explicit FRAME_COMPOSER(BRIEFING& briefing, const IMAGE* background = nullptr);

    // Composes global frame `frame` into `out` (made 768 x 384).  Returns
    // false, with the file and offset reported, when one of its masks cannot
    // be read or decoded.  Running out of memory throws
    // OUT_OF_MEMORY_READING naming the part's .dat file.
    bool compose(int frame, IMAGE& out, REPORT& report);

    const MASK_CACHE& cache() const { return cache_; }

  private:
    BRIEFING& briefing_;
    IMAGE base_;
    MASK_CACHE cache_;
    int cached_part_ = -1;
};
