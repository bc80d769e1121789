#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "geometry/path.h"
#include "geometry/point.h"

namespace FORTH {

// Which of the three value types a value is.  Kept as a byte in the base so
// that the type tests every word makes are one compare, not an RTTI lookup.
enum class VALUE_TYPE : unsigned char { number, point, path };

// A value of the template language: a number, a point or a path.
class FVALUE {
  public:
    virtual FVALUE* clone() const = 0;  // the caller owns the copy
    virtual ~FVALUE() = default;

    VALUE_TYPE type() const { return type_; }

  protected:
    explicit FVALUE(VALUE_TYPE type) : type_(type) {}
    FVALUE(const FVALUE&) = default;
    FVALUE& operator=(const FVALUE&) = default;

  private:
    VALUE_TYPE type_;
};

namespace detail {

// Values are made and destroyed for nearly every instruction (each literal
// push clones), so numbers and points, which fit the same small block, are
// recycled through a per-thread cache instead of going through the general
// allocator each time.  The cache is an array, not a linked free list: taking
// a block then depends only on the count, not on loading the previous block,
// which keeps successive allocations from waiting on each other.
class SMALL_BLOCKS {
  public:
    static constexpr std::size_t kSize = 32;
    // Blocks kept for reuse; more than the deepest stacks of real templates.
    static constexpr int kKept = 1024;

    static void* take() {
        CACHE& c = cache_;
        if (c.count > 0) [[likely]]
            return c.blocks[--c.count];
        return fresh();
    }
    static void give(void* p) {
        CACHE& c = cache_;
        if (c.count < kKept) [[likely]] {
            c.blocks[c.count++] = p;
            return;
        }
        let_go(p);
    }

  private:
    // Plain data, so that the fast paths need no thread-local guard.
    struct CACHE {
        int count;
        void* blocks[kKept];
    };
    static inline thread_local constinit CACHE cache_{};

    // Gives the thread's blocks back when the thread ends.  Only the slow path
    // that makes a new block touches it.
    struct RELEASER {
        ~RELEASER() {
            while (cache_.count > 0) ::operator delete(cache_.blocks[--cache_.count]);
        }
    };
    [[gnu::noinline, gnu::cold]] static void* fresh() {
        thread_local RELEASER releaser;
        (void)&releaser;
        return ::operator new(kSize);
    }
    [[gnu::noinline, gnu::cold]] static void let_go(void* p) { ::operator delete(p); }
};

// The sanitizers must see every allocation and free to find misuse, so the
// pool steps aside in sanitized builds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolValues = false;
#else
constexpr bool kPoolValues = true;
#endif

template <class T>
constexpr VALUE_TYPE value_type_of() {
    if constexpr (std::is_same_v<T, double>)
        return VALUE_TYPE::number;
    else if constexpr (std::is_same_v<T, PNT>)
        return VALUE_TYPE::point;
    else
        return VALUE_TYPE::path;
}

}  // namespace detail

// The three value types: FVX<double>, FVX<PNT> and FVX<PATH>, and no others.
template <class T>
class FVX final : public FVALUE {
    static_assert(std::is_same_v<T, double> || std::is_same_v<T, PNT> || std::is_same_v<T, PATH>,
                  "the language has numbers, points and paths only");
    // Paths own a separate element array; only the fixed-size values are pooled.
    static constexpr bool kPooled = detail::kPoolValues && !std::is_same_v<T, PATH>;

  public:
    T value;
    explicit FVX(const T& v) : FVALUE(detail::value_type_of<T>()), value(v) {}
    explicit FVX(T&& v) : FVALUE(detail::value_type_of<T>()), value(std::move(v)) {}
    FVX* clone() const override { return new FVX(value); }

    static void* operator new(std::size_t size) {
        if constexpr (kPooled) {
            static_assert(sizeof(FVX) <= detail::SMALL_BLOCKS::kSize);
            if (size <= sizeof(FVX)) return detail::SMALL_BLOCKS::take();
        }
        return ::operator new(size);
    }
    static void operator delete(void* p, std::size_t size) {
        if constexpr (kPooled) {
            if (size <= sizeof(FVX)) return detail::SMALL_BLOCKS::give(p);
        }
        ::operator delete(p);
    }
};

using VALUE = std::unique_ptr<FVALUE>;

inline bool is_number(const FVALUE& v) {
    return v.type() == VALUE_TYPE::number;
}
inline bool is_point(const FVALUE& v) {
    return v.type() == VALUE_TYPE::point;
}
inline bool is_path(const FVALUE& v) {
    return v.type() == VALUE_TYPE::path;
}

// A copy of v, as clone makes it, without the virtual call for the two
// small types (the interpreter copies a value for every literal and fetch).
inline FVALUE* copy_value(const FVALUE& v) {
    switch (v.type()) {
        case VALUE_TYPE::number:
            return new FVX<double>(static_cast<const FVX<double>&>(v).value);
        case VALUE_TYPE::point:
            return new FVX<PNT>(static_cast<const FVX<PNT>&>(v).value);
        default:
            return v.clone();
    }
}

// Destroys v; the two small types without the virtual call (FVX is final,
// and both are trivially destructible blocks of the same pool).
inline void destroy_value(FVALUE* v) {
    if (!v) return;
    if (v->type() == VALUE_TYPE::path) {
        delete v;
    } else if constexpr (detail::kPoolValues) {
        detail::SMALL_BLOCKS::give(v);
    } else if (v->type() == VALUE_TYPE::number) {
        delete static_cast<FVX<double>*>(v);
    } else {
        delete static_cast<FVX<PNT>*>(v);
    }
}

// A number or point value holding value, built in old's block when old is a
// number or point (they share one block size), else newly made; old is gone.
template <class T>
FVALUE* rebuild_small(FVALUE* old, const T& value) {
    if constexpr (detail::kPoolValues) {
        if (old && old->type() != VALUE_TYPE::path) return ::new (old) FVX<T>(value);
    }
    destroy_value(old);
    return new FVX<T>(value);
}

// Throws error kind 1 ("Type mismatch").
[[noreturn]] void raise_type_mismatch();

// Raise kind 1 ("Type mismatch") when v is not of the type.
inline double& as_number(FVALUE& v) {
    if (!is_number(v)) raise_type_mismatch();
    return static_cast<FVX<double>&>(v).value;
}
inline PNT& as_point(FVALUE& v) {
    if (!is_point(v)) raise_type_mismatch();
    return static_cast<FVX<PNT>&>(v).value;
}

// The path inside a value known to be a path (test is_path first).
inline PATH& path_of(FVALUE& v) {
    return static_cast<FVX<PATH>&>(v).value;
}
inline const PATH& path_of(const FVALUE& v) {
    return static_cast<const FVX<PATH>&>(v).value;
}

}  // namespace FORTH
