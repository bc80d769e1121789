#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "language/value.h"

namespace FORTH {

// A growable array of owned values (the data stack, bottom first, and the
// variables), with the parts of std::vector's interface the language uses.
// It exists because every instruction pushes or pops, and a push whose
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

    VALUE* begin() { return begin_; }
    VALUE* end() { return end_; }
    const VALUE* begin() const { return begin_; }
    const VALUE* end() const { return end_; }
    VALUE& operator[](size_t i) { return begin_[i]; }
    const VALUE& operator[](size_t i) const { return begin_[i]; }
    VALUE& back() { return end_[-1]; }
    const VALUE& back() const { return end_[-1]; }

    void push_back(VALUE v) { emplace_back(v.release()); }
    // Takes ownership of v.
    void emplace_back(FVALUE* v) {
        if (end_ == cap_) [[unlikely]]
            grow(size() + 1);
        ::new (static_cast<void*>(end_)) VALUE(v);
        ++end_;
    }
    // Pushes a new number or point.
    template <class T>
    void push_small(const T& value) {
        if (end_ == cap_) [[unlikely]]
            grow(size() + 1);
        ::new (static_cast<void*>(end_)) VALUE(new FVX<T>(value));
        ++end_;
    }
    // Pushes a copy of v, as clone makes it.
    void push_copy(const FVALUE& v) {
        switch (v.type()) {
            case VALUE_TYPE::number:
                push_small(static_cast<const FVX<double>&>(v).value);
                break;
            case VALUE_TYPE::point:
                push_small(static_cast<const FVX<PNT>&>(v).value);
                break;
            default:
                emplace_back(v.clone());
        }
    }
    void pop_back() { drop_top(1); }
    void clear() { drop_top(size()); }
    // Destroys the top n values; the array must hold them.  The end moves
    // once, before the values go: each instruction's stack update then waits
    // on no more than one earlier one.
    void drop_top(size_t n) {
        VALUE* const top = end_;
        end_ -= n;
        for (VALUE* v = end_; v != top; ++v) {
            destroy_value(v->release());
            v->~VALUE();
        }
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

    VALUE* begin_ = nullptr;
    VALUE* end_ = nullptr;
    VALUE* cap_ = nullptr;
};

}  // namespace FORTH
