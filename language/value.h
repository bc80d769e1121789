#pragma once

#include <memory>

#include "geometry/path.h"
#include "geometry/point.h"

namespace FORTH {

// A value of the template language: a number, a point or a path.
class FVALUE {
public:
    virtual FVALUE* clone() const = 0;  // the caller owns the copy
    virtual ~FVALUE() = default;
};

template <class T>
class FVX : public FVALUE {
public:
    T value;
    explicit FVX(const T& v) : value(v) {}
    explicit FVX(T&& v) : value(std::move(v)) {}
    FVX* clone() const override { return new FVX(value); }
};

using VALUE = std::unique_ptr<FVALUE>;

bool is_number(const FVALUE& v);
bool is_point(const FVALUE& v);
bool is_path(const FVALUE& v);

// Raise kind 1 ("Type mismatch") when v is not of the type.
double& as_number(FVALUE& v);
PNT& as_point(FVALUE& v);

// The path inside a value known to be a path (test is_path first).
inline PATH& path_of(FVALUE& v) { return static_cast<FVX<PATH>&>(v).value; }

}  // namespace FORTH
