#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "language/value.h"

namespace FORTH {

// A growable array of values held in place (the data stack, bottom first,
// and the variables), with the parts of std::vector's interface the language
// uses.  It exists because every instruction pushes or pops, and a push whose
// growth path is out of line keeps each word's fast path free of register
// spills.
class VALUE_ARRAY {
  public:
    VALUE_ARRAY() = default;
    VALUE_ARRAY(const VALUE_ARRAY&) = delete;
    VALUE_ARRAY& operator=(const VALUE_ARRAY&) = delete;
    VALUE_ARRAY(VALUE_ARRAY&& other) noexcept { swap(other); }
    VALUE_ARRAY& operator=(VALUE_ARRAY&& other) noexcept {
        VALUE_ARRAY(std::move(other)).swap(*this);
        return *this;
    }
    ~VALUE_ARRAY();

    size_t size() const { return static_cast<size_t>(end_ - begin_); }
    bool empty() const { return end_ == begin_; }
    size_t capacity() const { return static_cast<size_t>(cap_ - begin_); }

    FVALUE* begin() { return begin_; }
    FVALUE* end() { return end_; }
    const FVALUE* begin() const { return begin_; }
    const FVALUE* end() const { return end_; }
    FVALUE& operator[](size_t i) { return begin_[i]; }
    const FVALUE& operator[](size_t i) const { return begin_[i]; }
    FVALUE& back() { return end_[-1]; }
    const FVALUE& back() const { return end_[-1]; }

    // Appends a value made from args (a number, a point, a path or a value).
    // References into this array must not be among args: growing moves the
    // values (push_copy is the way to copy one of them).
    template <class... ARGS>
    void emplace_back(ARGS&&... args) {
        if (end_ == cap_) [[unlikely]]
            grow(size() + 1);
        ::new (static_cast<void*>(end_)) FVALUE(std::forward<ARGS>(args)...);
        ++end_;
    }
    // Appends a copy of v, which may be a value of this array.
    void push_copy(const FVALUE& v) {
        if (end_ == cap_) [[unlikely]] {
            FVALUE copy(v);
            grow(size() + 1);
            ::new (static_cast<void*>(end_)) FVALUE(std::move(copy));
        } else {
            ::new (static_cast<void*>(end_)) FVALUE(v);
        }
        ++end_;
    }
    void pop_back() { drop_top(1); }
    void clear() { drop_top(size()); }
    // Destroys the top n values; the array must hold them.  The end moves
    // once, before the values go: each instruction's stack update then waits
    // on no more than one earlier one.
    void drop_top(size_t n) {
        FVALUE* const top = end_;
        end_ -= n;
        for (FVALUE* v = end_; v != top; ++v) v->~FVALUE();
    }
    void reserve(size_t n) {
        if (n > capacity()) grow(n);
    }
    void swap(VALUE_ARRAY& other) noexcept {
        std::swap(begin_, other.begin_);
        std::swap(end_, other.end_);
        std::swap(cap_, other.cap_);
    }

  private:
    // Room for at least n values: the capacity doubles, from 16.
    [[gnu::noinline]] void grow(size_t n);

    FVALUE* begin_ = nullptr;
    FVALUE* end_ = nullptr;
    FVALUE* cap_ = nullptr;
};

}  // namespace FORTH
