#pragma once

#include <exception>
#include <string>
#include <utility>

// The one exception of the template language.  error_kind 0..7 selects a fixed
// message; what() gives the fuller text when the raiser supplied one
// ("Undefined function called: NAME").
class error : public std::exception {
  public:
    int error_kind;

    explicit error(int kind, std::string detail = {})
        : error_kind(kind), detail_(std::move(detail)) {}

    // The fixed text for error_kind ("Stack underflow", ...).
    virtual const char* message() const noexcept;
    // The fuller text when the raiser gave one, else message().
    const char* what() const noexcept override;
    // The fuller text alone; empty when the raiser gave none.
    const std::string& detail() const noexcept { return detail_; }

  private:
    std::string detail_;
};

// The error kinds, by what raises them.
enum {
    kStackUnderflow = 0,
    kTypeMismatch = 1,
    kUndefinedFunction = 2,
    kIntegerExpected = 3,  // reserved
    kDoubleExpected = 4,   // reserved
    kPathBeginUnexpected = 5,
    kPathEndUnexpected = 6,
    kThreeNumsUnexpected = 7,
};
