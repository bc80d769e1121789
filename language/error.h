#pragma once

#include <exception>
#include <string>
#include <utility>

#include "base/message.h"

// The one exception of the template language.  error_kind selects a fixed
// message; what() gives the fuller text when the raiser supplied one
// ("Undefined function called: NAME").
class error : public std::exception {
  public:
    int error_kind;

    explicit error(int kind, MESSAGE detail = {})
        : error_kind(kind), detail_(std::move(detail)), detail_text_(detail_.text()) {}

    // The fixed text for error_kind ("Stack underflow", ...); "Unknown error"
    // for a number that is no ERROR_KIND.
    virtual const char* message() const noexcept;
    // The fuller text when the raiser gave one, else message().
    const char* what() const noexcept override;
    // The fuller text alone; empty when the raiser gave none.
    const std::string& detail() const noexcept { return detail_text_; }
    // What went wrong, by kind: the fuller message when the raiser gave one,
    // else the fixed one of error_kind.
    MESSAGE description() const;

  private:
    MESSAGE detail_;
    std::string detail_text_;
};

// The kinds of error, the numbers the programs print beside the message.
// Kinds 0 to 7 are the language's own; 8 and above are limits of this
// implementation that a well-formed template can still meet.
enum ERROR_KIND : int {
    kStackUnderflow = 0,       // "Stack underflow": a word finds too few values
    kTypeMismatch = 1,         // "Type mismatch": a value of the wrong type
    kUndefinedFunction = 2,    // "Undefined function": a call of a word never defined
    kIntegerExpected = 3,      // "Integer expected": raised by no word
    kDoubleExpected = 4,       // "Double expected": raised by no word
    kPathBeginUnexpected = 5,  // "Path begin unexpected": "[" inside a path literal
    kPathEndUnexpected = 6,    // "Path end unexpected": "]" without a path or mid-segment
    kThreeNumsUnexpected = 7,  // "Three nums unexpected": a path literal token not "x,y,t"
    kNumberOutOfRange = 8,     // "Number out of range": a slot index or tick count outside
                               // what the shape or the tick walk has (PIVOT, SPECIAL,
                               // TICKSCNUM, and slot variables such as "P5000=")
    kPathWithoutExtent = 9,    // "Path without extent": a path with no length or width to
                               // measure by (TICKSCNUM, POLYTRANS)
    kPathTooLong = 10,         // "Path too long": a path would outgrow its element limit
                               // (POLYDRAW), the paths of one evaluation theirs, or an
                               // outline would flatten to too many points to draw
};

// The message of an error kind's fixed text.
MESSAGE_KIND error_message_kind(int kind);
