#pragma once

#include <array>
#include <cstdint>

// The numbers the C library's rand() returns after srand(seed), made by a
// generator of our own.  Outlines are nudged by pseudo-random amounts before
// they are rasterised; drawing those amounts from a sequence that each
// render owns makes a briefing's bytes independent of what the process drew
// before, and lets several threads draw without sharing one generator.  A
// fresh process starts rand() as srand(1), so seed 1 keeps the bytes of
// files written by earlier versions of the renderer.
class RAND_SEQUENCE {
  public:
    static constexpr int kMax = 2147483647;  // the C library's RAND_MAX

    explicit RAND_SEQUENCE(uint32_t seed = 1);

    // The next number, 0 .. kMax.
    int next() {
        uint32_t v = table_[front_] += table_[rear_];
        if (++front_ == kDegree) front_ = 0;
        if (++rear_ == kDegree) rear_ = 0;
        return static_cast<int>(v >> 1);
    }

  private:
    // The additive feedback generator behind rand(): each word is the sum of
    // the words 31 and 3 places back.
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;

    std::array<uint32_t, kDegree> table_{};
    int front_ = kSeparation;
    int rear_ = 0;
};
