/*
 * Turns batch steps into console text, keeping two flags across calls so that within one render
 * the precalculation notice, the single rendering header, the dots and the closing "Done!" appear
 * in order.
 */
#include "render/console_progress.h"

#include <string>

void CONSOLE_PROGRESS::say(const char* text) {
    if (!out_) return;
    std::fputs(text, out_);
    std::fflush(out_);  // progress must show at once
}

bool CONSOLE_PROGRESS::operator()(const BATCH_STEP& step) {
    switch (step.stage) {
        case BATCH_STAGE::loading:
            say(("Loading sequence: " + step.job->sequence + "\n").c_str());
            rendering_ = false;
            mid_line_ = false;
            break;
        case BATCH_STAGE::rendering:
            // A render's first step has no total yet; its next step, (0, F), ends the
            // precalculation line and opens the frame line.
            if (step.frames_total == kFramesNotKnown) {
                say("Precalculating animation ... ");
                rendering_ = false;
                mid_line_ = true;
            } else if (!rendering_) {
                say("Done! \n Rendering frames ");
                rendering_ = true;
            } else if (step.frames_done < step.frames_total) {
                say(".");
            } else {
                say("Done! \n");
                mid_line_ = false;
            }
            break;
        case BATCH_STAGE::render_failed:
            if (mid_line_) say("\n");  // end the line of dots before the next message
            mid_line_ = false;
            break;
    }
    return true;
}
