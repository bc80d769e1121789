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
// push clones), so the small ones are recycled through a per-thread free list
// instead of going through the general allocator each time.
template <std::size_t Size>
class BLOCK_POOL {
  public:
    // Blocks kept beyond this go back to the allocator: a deep stack once
    // should not pin its memory for the rest of the thread.
    static constexpr int kMaxKept = 4096;

    void* take() {
        if (!head_) return ::operator new(Size);
        BLOCK* b = head_;
        head_ = b->next;
        --kept_;
        return b;
    }
    void give(void* p) {
        if (kept_ >= kMaxKept) {
            ::operator delete(p);
            return;
        }
        BLOCK* b = static_cast<BLOCK*>(p);
        b->next = head_;
        head_ = b;
        ++kept_;
    }
    ~BLOCK_POOL() {
        while (head_) {
            BLOCK* next = head_->next;
            ::operator delete(head_);
            head_ = next;
        }
    }

    static BLOCK_POOL& local() {
        thread_local BLOCK_POOL pool;
        return pool;
    }

  private:
    struct BLOCK {
        BLOCK* next;
    };
    static_assert(Size >= sizeof(BLOCK));
    BLOCK* head_ = nullptr;
    int kept_ = 0;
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
    using POOL = detail::BLOCK_POOL<(sizeof(T) + sizeof(FVALUE) + 15) / 16 * 16>;

  public:
    T value;
    explicit FVX(const T& v) : FVALUE(detail::value_type_of<T>()), value(v) {}
    explicit FVX(T&& v) : FVALUE(detail::value_type_of<T>()), value(std::move(v)) {}
    FVX* clone() const override { return new FVX(value); }

    static void* operator new(std::size_t size) {
        if constexpr (kPooled) {
            if (size <= sizeof(FVX)) return POOL::local().take();
        }
        return ::operator new(size);
    }
    static void operator delete(void* p, std::size_t size) {
        if constexpr (kPooled) {
            if (size <= sizeof(FVX)) return POOL::local().give(p);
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
