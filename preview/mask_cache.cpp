/*
 * Keeps decoded masks by file offset and stamps each with the current frame counter when get()
 * hands it out. end_frame() drops every entry with an older stamp and then advances the counter,
 * so a frame's get() calls must all come before its end_frame(). Dropped buffers go to a small
 * spare list, which get() uses before allocating.
 */
#include "preview/mask_cache.h"

const DECODED_MASK* MASK_CACHE::get(MASK_FILE& file, std::size_t offset, MASK_PROBLEM& problem) {
    // A hit only restamps the entry: no read and no decode.
    if (auto it = entries_.find(offset); it != entries_.end()) {
        it->second.frame = frame_;
        return it->second.mask.get();
    }
    MASK_BYTES bytes;
    std::string error;
    if (!file.mask_at(offset, bytes, error)) {
        problem = MASK_PROBLEM{offset, std::move(error)};
        return nullptr;
    }
    std::unique_ptr<DECODED_MASK> mask;
    if (spare_.empty()) {
        mask = std::make_unique<DECODED_MASK>();
    } else {
        mask = std::move(spare_.back());
        spare_.pop_back();
    }
    ++decodes_;
    MASK_READ read = read_mask(bytes, mask.get());
    // The buffer goes back to the spares, since its contents are unspecified after a failed
    // decode.
    if (!read.ok()) {
        problem = *read.problem;
        give_back(std::move(mask));
        return nullptr;
    }
    // Replacing the previous extra mask here is why a result lasts only until the next get().
    if (entries_.size() >= kMaxKept) {
        // Used once and replaced by the next such mask.
        if (extra_) give_back(std::move(extra_));
        extra_ = std::move(mask);
        return extra_.get();
    }
    ENTRY& entry = entries_[offset];
    entry.mask = std::move(mask);
    entry.frame = frame_;
    return entry.mask.get();
}

void MASK_CACHE::give_back(std::unique_ptr<DECODED_MASK> mask) {
    // Past kMaxSpare the buffer is freed when `mask` goes out of scope.
    if (spare_.size() < kMaxSpare) spare_.push_back(std::move(mask));
}

void MASK_CACHE::end_frame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.frame != frame_) {
            give_back(std::move(it->second.mask));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (extra_) give_back(std::move(extra_));
    ++frame_;
}

void MASK_CACHE::clear() {
    for (auto& [offset, entry] : entries_) give_back(std::move(entry.mask));
    entries_.clear();
    if (extra_) give_back(std::move(extra_));
    ++frame_;
}
