#pragma once

#include <new>
#include <utility>

#include "geometry/path.h"
#include "geometry/point.h"

namespace FORTH {

// Which of the three value types a value is.
enum class VALUE_TYPE : unsigned char { number, point, path };

// A value of the template language: a number, a point or a path, held in
// place.  Nearly every instruction makes or drops a value, so numbers and
// points live in the stack and variable arrays themselves rather than behind
// an allocation each; only a path owns memory, its element array.  Copies of
// a path are deep, as PATH's are.
class FVALUE {
  public:
    explicit FVALUE(double n) : type_(VALUE_TYPE::number), number_(n) {}
    explicit FVALUE(PNT p) : type_(VALUE_TYPE::point), point_(p) {}
    explicit FVALUE(const PATH& p) : type_(VALUE_TYPE::path) { ::new (&path_) PATH(p); }
    explicit FVALUE(PATH&& p) : type_(VALUE_TYPE::path) { ::new (&path_) PATH(std::move(p)); }

    FVALUE(const FVALUE& other) : type_(other.type_) {
        switch (type_) {
            case VALUE_TYPE::number:
                number_ = other.number_;
                break;
            case VALUE_TYPE::point:
                point_ = other.point_;
                break;
            case VALUE_TYPE::path:
                ::new (&path_) PATH(other.path_);
                break;
        }
    }
    FVALUE(FVALUE&& other) noexcept : type_(other.type_) {
        switch (type_) {
            case VALUE_TYPE::number:
                number_ = other.number_;
                break;
            case VALUE_TYPE::point:
                point_ = other.point_;
                break;
            case VALUE_TYPE::path:
                ::new (&path_) PATH(std::move(other.path_));
                break;
        }
    }
    FVALUE& operator=(const FVALUE& other) {
        if (this != &other) {
            FVALUE copy(other);  // a failed path copy leaves this value as it was
            *this = std::move(copy);
        }
        return *this;
    }
    FVALUE& operator=(FVALUE&& other) noexcept {
        if (this != &other) {
            this->~FVALUE();
            ::new (this) FVALUE(std::move(other));
        }
        return *this;
    }
    ~FVALUE() {
        if (type_ == VALUE_TYPE::path) path_.~PATH();
    }

    VALUE_TYPE type() const { return type_; }

    // Makes this value the number n or the point p, whatever it was.
    void set(double n) {
        if (type_ == VALUE_TYPE::path) path_.~PATH();
        type_ = VALUE_TYPE::number;
        number_ = n;
    }
    void set(PNT p) {
        if (type_ == VALUE_TYPE::path) path_.~PATH();
        type_ = VALUE_TYPE::point;
        point_ = p;
    }

    // The content, of the type the value is (test it first).
    double& number() { return number_; }
    double number() const { return number_; }
    PNT& point() { return point_; }
    PNT point() const { return point_; }
    PATH& path() { return path_; }
    const PATH& path() const { return path_; }

  private:
    VALUE_TYPE type_;
    union {
        double number_;
        PNT point_;
        PATH path_;
    };
};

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
    return v.number();
}
inline PNT& as_point(FVALUE& v) {
    if (!is_point(v)) raise_type_mismatch();
    return v.point();
}

// The path inside a value known to be a path (test is_path first).
inline PATH& path_of(FVALUE& v) {
    return v.path();
}
inline const PATH& path_of(const FVALUE& v) {
    return v.path();
}

}  // namespace FORTH
