#include "geometry/path.h"

#include <libart_lgpl/art_misc.h>

#include <climits>
#include <cstring>
#include <new>
#include <utility>

namespace {
// The smallest array a path grows to: most shapes have fewer elements.
constexpr int kMinimumCapacity = 16;
}  // namespace

PATH::PATH(const PATH& other) : wind(other.wind) {
    if (!other.items) return;
    try {
        reset();
        reserve(other.count + 1);
    } catch (...) {
        release();  // no destructor runs for a copy that was never made
        throw;
    }
    std::memcpy(items, other.items, sizeof(ArtBpath) * other.count);
    count = other.count;
    items[count].code = ART_END;
}

PATH::PATH(PATH&& other) noexcept
    : items(std::exchange(other.items, nullptr)),
      count(std::exchange(other.count, 0)),
      capacity(std::exchange(other.capacity, 0)),
      wind(other.wind) {}

PATH& PATH::operator=(const PATH& other) {
    if (this != &other) {
        PATH copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PATH& PATH::operator=(PATH&& other) noexcept {
    if (this != &other) {
        release();
        items = std::exchange(other.items, nullptr);
        count = std::exchange(other.count, 0);
        capacity = std::exchange(other.capacity, 0);
        wind = other.wind;
    }
    return *this;
}

void PATH::reset() {
    release();
    items = art_new(ArtBpath, 1);
    if (!items) throw std::bad_alloc();
    std::memset(items, 0, sizeof(ArtBpath));
    items[0].code = ART_END;
    count = 0;
    capacity = 0;
}

void PATH::reserve(int n) {
    if (capacity >= n) return;
    long long k = capacity > kMinimumCapacity ? capacity : kMinimumCapacity;
    while (k < n) k *= 2;
    if (k > INT_MAX) k = n;
    // A failed growth keeps the old array: the path stays whole and the caller
    // learns of it instead of writing through a null pointer.
    ArtBpath* grown = art_renew(items, ArtBpath, k);
    if (!grown) throw std::bad_alloc();
    items = grown;
    capacity = static_cast<int>(k);
}

int PATH::append(ArtPathcode code, double x1, double y1, double x2, double y2, double x3,
                 double y3) {
    if (!items) reset();
    reserve(count + 2);  // before counting it, so a failed growth leaves the path as it was
    count += 1;
    ArtBpath& e = items[count - 1];
    e.code = code;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.x3 = x3;
    e.y3 = y3;
    std::memset(&items[count], 0, sizeof(ArtBpath));
    items[count].code = ART_END;
    return count;
}

void PATH::release() {
    if (items) art_free(items);
    items = nullptr;
    count = 0;
    capacity = 0;
}
