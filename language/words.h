#pragma once

// The handlers of the built-in words, by family.  builtins.cpp is the one
// table that gives them their names.

namespace FORTH {

class FMACHINE;

// Stack and arithmetic (words_stack.cpp).
void word_add(FMACHINE& m, int);
void word_subtract(FMACHINE& m, int);
void word_multiply(FMACHINE& m, int);
void word_divide(FMACHINE& m, int);
void word_dup(FMACHINE& m, int);
void word_dup2(FMACHINE& m, int);
void word_pick(FMACHINE& m, int);
void word_rot(FMACHINE& m, int);
void word_rot_minus(FMACHINE& m, int);
void word_swap(FMACHINE& m, int);
void word_pi(FMACHINE& m, int);
void word_abs(FMACHINE& m, int);

// Path building and targets (words_path.cpp).
void word_moveto(FMACHINE& m, int);
void word_moveto_open(FMACHINE& m, int);
void word_lineto(FMACHINE& m, int);
void word_bezierto(FMACHINE& m, int);
void word_bezierx(FMACHINE& m, int);
void word_open_target(FMACHINE& m, int);
void word_close_target(FMACHINE& m, int);
void word_wind_oddeven(FMACHINE& m, int);
void word_wind_nonzero(FMACHINE& m, int);

// Points (words_point.cpp).
void word_make_point(FMACHINE& m, int);
void word_push_param(FMACHINE& m, int param);  // PTA .. PTSPEC
void word_mid(FMACHINE& m, int);
void word_symm(FMACHINE& m, int);
void word_lturn(FMACHINE& m, int);
void word_rturn(FMACHINE& m, int);
void word_norm(FMACHINE& m, int);
void word_offset(FMACHINE& m, int);
void word_miter(FMACHINE& m, int);

// Control-point slots (words_slot.cpp).
void word_pivot(FMACHINE& m, int);
void word_special(FMACHINE& m, int);

// Curves, ticks, text and path values (words_curve.cpp).
void word_bzhaba(FMACHINE& m, int);
void word_zhaba(FMACHINE& m, int);
void word_tickscnum(FMACHINE& m, int);
void word_polydraw(FMACHINE& m, int);
void word_bezleft(FMACHINE& m, int);
void word_polytrans(FMACHINE& m, int);

// Words a template set may name that have no effect: accepted, so that such a
// set compiles, and ignored.
void word_nothing(FMACHINE& m, int);

}  // namespace FORTH
