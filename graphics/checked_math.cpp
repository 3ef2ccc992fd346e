#include "checked_math.h"

#include "errors.h"

#include <cmath>
#include <limits>

namespace checked {

namespace {

int32_t Narrow(int64_t wide, bool overflowIsRange) {
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        if (overflowIsRange) throw ERangeError();
        throw EIntOverflow();
    }
    return static_cast<int32_t>(wide);
}

// 2^63 as a double; every double below it in magnitude converts to int64.
constexpr double kTwo63 = 9223372036854775808.0;

}  // namespace

int32_t Add(int32_t a, int32_t b) { return Narrow(int64_t{a} + b, false); }
int32_t Sub(int32_t a, int32_t b) { return Narrow(int64_t{a} - b, false); }
int32_t Mul(int32_t a, int32_t b) { return Narrow(int64_t{a} * b, false); }

int64_t Round64(double value) {
    if (!std::isfinite(value)) throw EInvalidOp();
    // nearbyint honours the default rounding mode: to nearest, ties to even.
    const double r = std::nearbyint(value);
    if (r >= kTwo63 || r < -kTwo63) throw EInvalidOp();
    return static_cast<int64_t>(r);
}

int32_t Round(double value) { return Narrow(Round64(value), true); }

bool RoundFits(double value) {
    if (!std::isfinite(value)) return false;
    const double r = std::nearbyint(value);
    return r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max();
}

int32_t Trunc(double value) {
    if (!std::isfinite(value)) throw EInvalidOp();
    const double t = std::trunc(value);
    if (t >= kTwo63 || t < -kTwo63) throw EInvalidOp();
    return Narrow(static_cast<int64_t>(t), true);
}

double Div(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) throw EInvalidOp();
    if (b == 0.0) {
        if (a == 0.0) throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(a) && std::isinf(b)) throw EInvalidOp();
    return Result(a / b);
}

double Result(double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value)) throw EOverflow();
    return value;
}

double Sum(double a, double b) { return Result(a + b); }
double Difference(double a, double b) { return Result(a - b); }
double Product(double a, double b) { return Result(a * b); }

}  // namespace checked
