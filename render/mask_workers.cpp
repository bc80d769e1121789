#include "render/mask_workers.h"

#include <sched.h>

#include <algorithm>

#include "render/mask_pack.h"

namespace {

// Each thread keeps a few outlines ahead of the writer; more would only
// hold more 600 KB pack buffers.
constexpr int kSlotsPerThread = 3;

}  // namespace

MASK_WORKERS::MASK_WORKERS(int threads, int width, int height) : width_(width), height_(height) {
    threads = std::max(threads, 0);
    slots_.resize(static_cast<size_t>(std::max(1, threads * kSlotsPerThread)));
    for (SLOT& s : slots_) s.packed.resize(max_packed_size(width, height));
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

MASK_WORKERS::~MASK_WORKERS() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void MASK_WORKERS::pack(SLOT& s) {
    s.size = draw_packed_mask(s.outline, width_, height_, s.packed.data());
    s.outline = OUTLINE{};
}

void MASK_WORKERS::push(OUTLINE outline) {
    SLOT& s = slot(pushed_);
    s.outline = std::move(outline);
    s.done = false;
    if (threads_.empty()) {
        pack(s);
        s.done = true;
        ++pushed_;
        return;
    }
    {
        std::lock_guard<std::mutex> hold(lock_);
        ++pushed_;
    }
    queued_.notify_one();
}

bool MASK_WORKERS::oldest_done() {
    std::lock_guard<std::mutex> hold(lock_);
    return slot(popped_).done;
}

std::span<const uint8_t> MASK_WORKERS::oldest() {
    SLOT& s = slot(popped_);
    std::unique_lock<std::mutex> hold(lock_);
    packed_.wait(hold, [&] { return s.done; });
    return {s.packed.data(), s.size};
}

void MASK_WORKERS::pop() {
    ++popped_;
}

void MASK_WORKERS::work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        queued_.wait(hold, [&] { return stopping_ || started_ < pushed_; });
        if (stopping_) return;
        SLOT& s = slot(started_++);
        hold.unlock();
        pack(s);
        hold.lock();
        s.done = true;
        packed_.notify_all();
    }
}

int usable_cores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}
