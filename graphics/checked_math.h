#pragma once
// Checked integer and floating-point arithmetic. Faults are found by testing
// operands and results, never by FPU traps, and are raised as the program's
// error classes.

#include <cstdint>

namespace checked {

// 32-bit signed arithmetic; raises EIntOverflow when the exact result does
// not fit.
int32_t Add(int32_t a, int32_t b);
int32_t Sub(int32_t a, int32_t b);
int32_t Mul(int32_t a, int32_t b);

// Rounds to the nearest integer, an exact half going to the even neighbour,
// formed as a 64-bit value. NaN, infinities and values beyond the 64-bit
// range raise EInvalidOp.
int64_t Round64(double value);

// Round64, then range-tested into a 32-bit Integer (ERangeError).
int32_t Round(double value);

// True where Round(value) returns without raising.
bool RoundFits(double value);

// Truncates toward zero into a 32-bit Integer, for loop bounds. NaN,
// infinities and values beyond 64 bits raise EInvalidOp; values beyond 32
// bits raise ERangeError.
int32_t Trunc(double value);

// a / b in double precision. A zero divisor raises EZeroDivide, or EInvalidOp
// when a is zero (or NaN) as well; NaN operands raise EInvalidOp; a result
// beyond the Double range raises EOverflow.
double Div(double a, double b);

// Tests a floating-point result: NaN raises EInvalidOp, an infinite value
// EOverflow. Returns the value unchanged otherwise.
double Result(double value);

// Double sums, differences and products, each result tested as Result does:
// a value past the Double range raises EOverflow where it is formed, instead
// of turning into a NaN (infinity minus infinity) further on.
double Sum(double a, double b);
double Difference(double a, double b);
double Product(double a, double b);

}  // namespace checked
