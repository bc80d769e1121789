/*
 * Out-of-line destruction and growth of the value array; growth moves every value into a new block
 * whose capacity doubles, starting from 16, until it holds n.
 */
#include "language/value_array.h"

namespace FORTH {

namespace {
// The smallest array the stack grows to.
constexpr size_t kMinimumCapacity = 16;
}  // namespace

VALUE_ARRAY::~VALUE_ARRAY() {
    clear();
    ::operator delete(begin_);
}

void VALUE_ARRAY::grow(size_t n) {
    // From empty, n = 1 gives 16; at capacity 16, n = 17 gives 32.
    size_t k = capacity() > kMinimumCapacity ? capacity() : kMinimumCapacity;
    while (k < n) k *= 2;
    FVALUE* fresh = static_cast<FVALUE*>(::operator new(k * sizeof(FVALUE)));
    const size_t count = size();
    for (size_t i = 0; i < count; ++i) {
        ::new (static_cast<void*>(fresh + i)) FVALUE(std::move(begin_[i]));
        begin_[i].~FVALUE();
    }
    ::operator delete(begin_);
    begin_ = fresh;
    end_ = fresh + count;
    cap_ = fresh + k;
}

}  // namespace FORTH
