// Axes with ticks and square grids. Line positions are index times step, the
// indices running between the range bounds divided by the step, truncated
// toward zero, so a grid may begin just outside its range.

#include "my_image2.h"

#include "checked_math.h"
#include "errors.h"

#include <cmath>

namespace {

// Ticks reach this far to either side of their axis, in world units.
constexpr double kTickHalf = 0.05;

// Calls line(i) for every index from first to last; none when last < first.
// The index is 64 bits wide so that a last index of the Integer maximum ends
// the loop.
template <class F>
void ForEachIndex(int32_t first, int32_t last, F line) {
    for (int64_t i = first; i <= last; ++i) line(static_cast<int32_t>(i));
}

// Bound / Step truncated toward zero. A zero step raises EZeroDivide, or
// EInvalidOp for 0 / 0; a finite bound whose quotient overflows raises
// EOverflow. An infinite or NaN quotient of other operands, or one beyond
// 64 bits, raises EInvalidOp and one beyond 32 bits ERangeError, from the
// truncation.
int32_t StepIndex(double Bound, double Step) {
    if (Step == 0.0) return checked::Trunc(checked::Div(Bound, Step));
    const double quotient = Bound / Step;
    if (std::isinf(quotient) && std::isfinite(Bound)) throw EOverflow();
    return checked::Trunc(quotient);
}

}  // namespace

void TMyImage2::DrawAxes(double XMin, double XMax, double YMin, double YMax) {
    DrawAxesStep(XMin, XMax, YMin, YMax, 1.0, 1.0);
}

void TMyImage2::DrawAxesStep(double XMin, double XMax, double YMin, double YMax, double XStep,
                             double YStep) {
    if (YMin <= 0 && YMax >= 0) {
        LineXY(XMin, 0, XMax, 0);
        // A step is divided by only after its axis has been drawn.
        const int32_t first = StepIndex(XMin, XStep);
        const int32_t last = StepIndex(XMax, XStep);
        ForEachIndex(first, last, [&](int32_t i) {
            const double x = i * XStep;
            LineXY(x, -kTickHalf, x, kTickHalf);
        });
    }
    if (XMin <= 0 && XMax >= 0) {
        LineXY(0, YMin, 0, YMax);
        const int32_t first = StepIndex(YMin, YStep);
        const int32_t last = StepIndex(YMax, YStep);
        ForEachIndex(first, last, [&](int32_t j) {
            const double y = j * YStep;
            LineXY(-kTickHalf, y, kTickHalf, y);
        });
    }
}

void TMyImage2::DrawGrid(double XMin, double XMax, double YMin, double YMax) {
    DrawGridStep(XMin, XMax, YMin, YMax, 1.0, 1.0);
}

void TMyImage2::DrawGridStep(double XMin, double XMax, double YMin, double YMax, double XStep,
                             double YStep) {
    const int32_t firstX = StepIndex(XMin, XStep);
    const int32_t lastX = StepIndex(XMax, XStep);
    ForEachIndex(firstX, lastX, [&](int32_t i) {
        const double x = i * XStep;
        LineXY(x, YMin, x, YMax);
    });
    const int32_t firstY = StepIndex(YMin, YStep);
    const int32_t lastY = StepIndex(YMax, YStep);
    ForEachIndex(firstY, lastY, [&](int32_t j) {
        const double y = j * YStep;
        LineXY(XMin, y, XMax, y);
    });
}
