// The one table of the language's built-in words.

#include "language/builtins.h"

#include "language/words.h"

namespace FORTH {

// Handler for names that compile but have no effect: it ignores both the machine and the param.
// Because such names are in the dictionary, compile_token compiles them as ordinary calls instead
// of undefined_word entries that would raise kUndefinedFunction.
void word_nothing(FMACHINE&, int) {}

namespace {

// Each entry holds a name, a handler, the param that every compiled call of the name carries, and
// a help line. register_builtins passes them to define in table order, and define uses
// insert_or_assign, so a repeated name would keep its later entry. word_push_param serves six
// names that differ only by param: "PTX" compiles to {word_push_param, 2}. None of these names is
// a slot name ("P" is too short, and the 'T' of "PTA" is no digit), so note_definition records no
// slot for any of them.
constexpr BUILTIN kBuiltins[] = {
    // Stack and arithmetic.
    {"+", word_add, 0, "( n n -- n ) or ( p p -- p )  sum"},
    {"-", word_subtract, 0, "( n n -- n ) or ( p p -- p )  difference"},
    {"*", word_multiply, 0, "( n n -- n ), ( n p -- p ), ( p n -- p ), ( p p -- n )  product"},
    {"/", word_divide, 0, "( n n -- n ) or ( p n -- p )  quotient"},
    {"DUP", word_dup, 0, "( x -- x x )  copy the top value"},
    {"DUP2", word_dup2, 0, "( x y -- x y x y )  copy the top two values"},
    {"PICK", word_pick, 0, "( x y -- x y x )  copy the second value"},
    {"ROT", word_rot, 0, "( x y z -- y z x )"},
    {"ROT-", word_rot_minus, 0, "( x y z -- x z y )"},
    {"SWAP", word_swap, 0, "( x y -- y x )"},
    {"PI", word_pi, 0, "( -- n )  3.141592653589793"},
    {"ABS", word_abs, 0, "( n -- n ) or ( p -- n )  magnitude, length of a point"},
    // Path building.
    {"MOVETO", word_moveto, 0, "( p -- )  start a closed subpath"},
    {"MOVETOOPEN", word_moveto_open, 0, "( p -- )  start an open subpath"},
    {"LINETO", word_lineto, 0, "( p -- )  straight line"},
    {"BEZIERTO", word_bezierto, 0, "( p1 p2 p3 -- )  cubic curve, controls p1 p2, end p3"},
    {"BEZIERX", word_bezierx, 0, "( p0 p1 p2 p3 -- )  crenellated line along a cubic"},
    {"(", word_open_target, 0, "( -- )  draw into a new path from here on"},
    {")", word_close_target, 0, "( -- q )  close the path \"(\" opened, push it"},
    {"WIND_ODDEVEN", word_wind_oddeven, 0, "( -- )  fill the current path odd-even"},
    {"WIND_NONZERO", word_wind_nonzero, 0, "( -- )  fill the current path non-zero"},
    // Points and control points.
    {"P", word_make_point, 0, "( x y -- p )  make a point"},
    {"PTA", word_push_param, 0, "( -- 0 )  absolute control point"},
    {"PTD", word_push_param, 1, "( -- 1 )  point at a distance along a segment"},
    {"PTX", word_push_param, 2, "( -- 2 )  point at a fraction of a segment"},
    {"PTXY", word_push_param, 3, "( -- 3 )  point in a frame that scales with a segment"},
    {"PTR", word_push_param, 4, "( -- 4 )  point at a fixed offset from another"},
    {"PTSPEC", word_push_param, 5, "( -- 5 )  scalar slot"},
    {"PIVOT", word_pivot, 0, "( kind from to p index -- )  redefine a control point"},
    {"SPECIAL", word_special, 0, "( value index -- )  make a slot a scalar"},
    {"MID", word_mid, 0, "( p p -- p )  midpoint"},
    {"SYMM", word_symm, 0, "( a b p -- r )  p reflected across the line a-b"},
    {"LTURN", word_lturn, 0, "( p n -- r )  turn by n radians (clockwise on the canvas)"},
    {"RTURN", word_rturn, 0, "( p n -- r )  turn by -n radians"},
    {"NORM", word_norm, 0, "( p -- u )  unit vector"},
    {"OFFSET", word_offset, 0, "( a b n -- v )  normal of length n, right of a->b"},
    {"MITER", word_miter, 0, "( p1 p2 p3 n -- v )  miter corner of offset lines, from p2"},
    // Curves, ticks, text and path values.
    {"BZHABA", word_bzhaba, 0, "( p0 p1 p2 p3 n0 n1 -- )  offset copy of a cubic"},
    {"ZHABA", word_zhaba, 0, "( p -- )  sample text outlines at p"},
    {"TICKSCNUM", word_tickscnum, 0, "( q n size -- )  n ticks along path q"},
    {"POLYDRAW", word_polydraw, 0, "( q -- )  draw path q"},
    {"BEZLEFT", word_bezleft, 0, "( p0 p1 p2 p3 t -- r0 r1 r2 r3 )  cubic cut at t"},
    {"POLYTRANS", word_polytrans, 0, "( q a b -- r )  path q fitted onto segment a-b"},
    // Names a template may use that have no effect: compiled, and ignored.
    {"GCP", word_nothing, 0, "( -- )  does nothing"},
    {"BEZIERTICKS", word_nothing, 0, "( -- )  does nothing"},
    {"END", word_nothing, 0, "( -- )  does nothing"},
    {")INFL", word_nothing, 0, "( -- )  does nothing"},
};

// Ties the table to the count stated in builtins.h: adding or removing an entry stops the build
// until this number is changed too.
static_assert(sizeof(kBuiltins) / sizeof(kBuiltins[0]) == 47, "the language has 47 words");

}  // namespace

// The span views a static constexpr array, so it stays valid for the whole program and keeps the
// table order.
std::span<const BUILTIN> builtin_words() {
    return kBuiltins;
}

}  // namespace FORTH
