#include "render/rand_sequence.h"

RAND_SEQUENCE::RAND_SEQUENCE(uint32_t seed) {
    // The table is filled by the minimal standard generator (16807 x mod
    // 2^31 - 1, computed without overflow), and the first 310 numbers are
    // thrown away, exactly as srand() does.
    constexpr int32_t kModulus = 2147483647;
    constexpr int32_t kQuotient = 127773;  // kModulus / 16807
    constexpr int32_t kRemainder = 2836;   // kModulus % 16807
    constexpr int kWarmUp = 10 * kDegree;
    int32_t word = static_cast<int32_t>(seed == 0 ? 1 : seed);
    table_[0] = static_cast<uint32_t>(word);
    for (int i = 1; i < kDegree; ++i) {
        int32_t hi = word / kQuotient;
        int32_t lo = word % kQuotient;
        word = 16807 * lo - kRemainder * hi;
        if (word < 0) word += kModulus;
        table_[i] = static_cast<uint32_t>(word);
    }
    for (int i = 0; i < kWarmUp; ++i) next();
}
