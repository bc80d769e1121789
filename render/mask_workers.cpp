#include "render/mask_workers.h"

#include <sched.h>

#include <algorithm>
#include <new>

#include "render/mask_pack.h"

namespace {

// Outlines each thread may have queued ahead of the writer.  A mask is
// stored at its packed size (a couple of KB), so a deep queue costs little,
// and it lets the other threads go on past a slow outline.
constexpr int kSlotsPerThread = 64;

}  // namespace

MASK_WORKERS::MASK_WORKERS(int helpers, int width, int height)
    : width_(width), height_(height), scratch_(max_packed_size(width, height)) {
    helpers = std::max(helpers, 0);
    slots_.resize(helpers == 0 ? 1 : static_cast<size_t>((helpers + 1) * kSlotsPerThread));
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
}

MASK_WORKERS::~MASK_WORKERS() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void MASK_WORKERS::pack(SLOT& s, std::vector<uint8_t>& scratch) const {
    size_t size = draw_packed_mask(s.outline, width_, height_, scratch.data());
    s.packed.assign(scratch.data(), scratch.data() + size);
    s.outline = OUTLINE{};
}

void MASK_WORKERS::pack_safely(SLOT& s, std::vector<uint8_t>& scratch) const {
    try {
        pack(s, scratch);
    } catch (...) {
        s.failure = std::current_exception();
    }
}

void MASK_WORKERS::push(OUTLINE outline) {
    // No other thread reads this slot before pushed_ passes it.
    SLOT& s = slot(pushed_);
    s.outline = std::move(outline);
    s.failure = nullptr;
    s.done = false;
    if (threads_.empty()) {
        pack(s, scratch_);
        s.done = true;
        ++pushed_;
        return;
    }
    bool wake;
    {
        std::lock_guard<std::mutex> hold(lock_);
        ++pushed_;
        wake = idle_helpers_ > 0;
    }
    if (wake) queued_.notify_one();
}

bool MASK_WORKERS::oldest_done() {
    std::lock_guard<std::mutex> hold(lock_);
    return slot(popped_).done;
}

std::span<const uint8_t> MASK_WORKERS::oldest() {
    SLOT& s = slot(popped_);
    std::unique_lock<std::mutex> hold(lock_);
    while (!s.done) {
        if (started_ < pushed_) {
            SLOT& t = slot(started_++);
            hold.unlock();
            pack_safely(t, scratch_);
            hold.lock();
            t.done = true;
            continue;
        }
        caller_waits_ = true;
        packed_.wait(hold);
        caller_waits_ = false;
    }
    if (s.failure) std::rethrow_exception(s.failure);
    return {s.packed.data(), s.packed.size()};
}

void MASK_WORKERS::pop() {
    std::lock_guard<std::mutex> hold(lock_);
    ++popped_;
}

uint64_t MASK_WORKERS::packed_by_helpers() {
    std::lock_guard<std::mutex> hold(lock_);
    return helper_packed_;
}

void MASK_WORKERS::work() {
    std::vector<uint8_t> scratch;
    try {
        scratch.resize(max_packed_size(width_, height_));
    } catch (const std::bad_alloc&) {
        return;  // the caller packs what this helper would have
    }
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        while (!stopping_ && started_ == pushed_) {
            ++idle_helpers_;
            queued_.wait(hold);
            --idle_helpers_;
        }
        if (stopping_) return;
        const uint64_t k = started_++;
        SLOT& s = slot(k);
        hold.unlock();
        pack_safely(s, scratch);
        hold.lock();
        s.done = true;
        ++helper_packed_;
        // The caller sleeps only for the oldest mask.
        if (caller_waits_ && k == popped_) packed_.notify_one();
    }
}

int usable_cores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}
