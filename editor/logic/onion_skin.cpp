/*
 * Picks out, for one shape, the keyframes that the onion skin draws as ghosts around a frame.
 */
#include "editor/logic/onion_skin.h"

#include <iterator>

std::vector<GHOST> onion_ghosts(const FRAME_MAP& frames, int shape, int frame) {
    std::vector<GHOST> ghosts;
    const auto [begin, end] = frames.shape_range(shape);
    if (begin == end || std::next(begin) == end) return ghosts;
    FRAME_MAP::const_iterator before = end, after = end;
    for (auto k = begin; k != end; ++k) {
        const int at = k->first.second;
        // Frame order leaves before at the nearest key below frame and after at the first above; a
        // keyframe exactly at frame is neither.
        if (at < frame) before = k;
        if (at > frame && after == end) after = k;
    }
    if (before != end) ghosts.push_back({shape, before->second, kGhostBeforeColour});
    if (after != end) ghosts.push_back({shape, after->second, kGhostAfterColour});
    return ghosts;
}
