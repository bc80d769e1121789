// Control-point words: PIVOT and SPECIAL rewrite the slots of the shape (or
// template prototype) being run.

#include <charconv>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "language/machine.h"
#include "language/words.h"

namespace FORTH {

namespace {

int slot_count(const FMACHINE& m) {
    return m.shape_points ? static_cast<int>(m.shape_points->size()) : 0;
}

// Index conversion: x + 0.5 truncated toward zero.  The result must lie in
// 0 .. limit - 1; anything else (NaN included) is refused before the cast.
int to_index(FMACHINE& m, double x, int limit, const char* word, MESSAGE_KIND what) {
    const double whole = std::trunc(x + 0.5);
    if (!(whole >= 0 && whole < limit)) {
        if (limit == 0 && !m.shape_points) {
            m.raise(kNumberOutOfRange, MESSAGE(MESSAGE_KIND::index_without_slots,
                                               {word, MESSAGE(what), number_text(x)}));
        }
        m.raise(kNumberOutOfRange, MESSAGE(MESSAGE_KIND::index_out_of_range,
                                           {word, MESSAGE(what), number_text(x), limit - 1}));
    }
    return static_cast<int>(whole);
}

}  // namespace

// ( n_kind n_from n_to p n_index -- )
void word_pivot(FMACHINE& m, int) {
    const int slots = slot_count(m);
    const int i = to_index(m, m.number_at(0), slots, "PIVOT", MESSAGE_KIND::index_slot);
    m.drop(1);
    const int to = to_index(m, m.number_at(1), slots, "PIVOT", MESSAGE_KIND::index_link_to);
    const int from = to_index(m, m.number_at(2), slots, "PIVOT", MESSAGE_KIND::index_link_from);
    const int kind = to_index(m, m.number_at(3), kCtrlKindCount, "PIVOT", MESSAGE_KIND::index_kind);
    // Every operand is read before the slot changes, so a refused PIVOT
    // leaves the slot as it was.
    const PNT p = m.point_at(0);
    CTRL_POINT& slot = (*m.shape_points)[i];
    slot.kind = kind;
    slot.from = from;
    slot.to = to;
    place(*m.shape_points, i, p);
    m.drop(4);
}

// ( n_value n_index -- )
void word_special(FMACHINE& m, int) {
    const double index = m.number_at(0);
    const double value = m.number_at(1);
    const int i = to_index(m, index, slot_count(m), "SPECIAL", MESSAGE_KIND::index_slot);
    m.drop(2);
    (*m.shape_points)[i] = CTRL_POINT{PTSPEC, value, 0, -1, -1};
}

}  // namespace FORTH
