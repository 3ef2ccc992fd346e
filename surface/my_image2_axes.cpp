// Axes with ticks and square grids. Line positions are index times step, the
// indices running between the range bounds divided by the step, truncated
// toward zero, so a grid may begin just outside its range.

#include "my_image2.h"

#include "checked_math.h"
#include "errors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Ticks reach this far to either side of their axis, in world units.
constexpr double kTickHalf = 0.05;

// The last index of [lo, hi] at which `holds` is true, for a predicate that
// is true at lo and on a prefix of the range. It gallops from lo, so a short
// prefix costs few probes, then bisects the last gap.
template <class P>
int64_t LastWhere(int64_t lo, int64_t hi, P holds) {
    int64_t good = lo, bad = hi + 1;
    for (int64_t step = 1; good + step < bad; step *= 2) {
        if (!holds(good + step)) {
            bad = good + step;
            break;
        }
        good += step;
    }
    while (bad - good > 1) {
        const int64_t mid = good + (bad - good) / 2;
        if (holds(mid)) good = mid;
        else bad = mid;
    }
    return good;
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
        DrawLineFamily(first, last, [&](int32_t i) {
            const double x = i * XStep;
            return TWorldLine{x, -kTickHalf, x, kTickHalf};
        });
    }
    if (XMin <= 0 && XMax >= 0) {
        LineXY(0, YMin, 0, YMax);
        const int32_t first = StepIndex(YMin, YStep);
        const int32_t last = StepIndex(YMax, YStep);
        DrawLineFamily(first, last, [&](int32_t j) {
            const double y = j * YStep;
            return TWorldLine{-kTickHalf, y, kTickHalf, y};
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
    DrawLineFamily(firstX, lastX, [&](int32_t i) {
        const double x = i * XStep;
        return TWorldLine{x, YMin, x, YMax};
    });
    const int32_t firstY = StepIndex(YMin, YStep);
    const int32_t lastY = StepIndex(YMax, YStep);
    DrawLineFamily(firstY, lastY, [&](int32_t j) {
        const double y = j * YStep;
        return TWorldLine{XMin, y, XMax, y};
    });
}

// A family's lines differ only in the coordinate that is index times step,
// and that coordinate enters every end point through the same matrix entry;
// so each pixel coordinate of the end points moves monotonically with the
// index, in one direction for all end points. Two ranges of indices follow:
// those that map without error (a run from the first index, since a failing
// first index raises at once), and within it those whose lines come near
// enough to the bitmap to paint. Only the second range is walked, and there
// neighbouring indices that give the same pixels are drawn once: a line drawn
// again over itself paints nothing new. The cost thus grows with the lines
// that can reach the bitmap, not with the index range.
void TMyImage2::DrawLineFamily(int32_t first, int32_t last,
                               const std::function<TWorldLine(int32_t)>& line) {
    if (last < first) return;
    struct Ends {
        TPoint from, to;
        bool operator==(const Ends&) const = default;
    };
    auto mapEnds = [&](int64_t i, Ends& e) {
        const TWorldLine l = line(static_cast<int32_t>(i));
        return TryWorldToScreen(l.X1, l.Y1, e.from) && TryWorldToScreen(l.X2, l.Y2, e.to);
    };
    auto endsOf = [&](int64_t i) {
        Ends e;
        mapEnds(i, e);
        return e;
    };
    // LineXY itself raises the error of an index that does not map.
    auto drawRaising = [&](int64_t i) {
        const TWorldLine l = line(static_cast<int32_t>(i));
        LineXY(l.X1, l.Y1, l.X2, l.Y2);
    };

    Ends e;
    if (!mapEnds(first, e)) {
        drawRaising(first);
        return;
    }
    int64_t lastMapped = last;
    if (!mapEnds(last, e)) lastMapped = LastWhere(first, last, [&](int64_t i) { return mapEnds(i, e); });

    TCanvas& canvas = Canvas();
    const int64_t reach = canvas.PenReach();
    const int64_t left = -reach, top = -reach;
    const int64_t right = int64_t{canvas.Width()} - 1 + reach, bottom = int64_t{canvas.Height()} - 1 + reach;
    using Near = bool (*)(const Ends&, int64_t);
    const std::array<std::pair<Near, int64_t>, 4> nearBitmap{{
        {[](const Ends& e, int64_t edge) { return std::max(e.from.X, e.to.X) >= edge; }, left},
        {[](const Ends& e, int64_t edge) { return std::min(e.from.X, e.to.X) <= edge; }, right},
        {[](const Ends& e, int64_t edge) { return std::max(e.from.Y, e.to.Y) >= edge; }, top},
        {[](const Ends& e, int64_t edge) { return std::min(e.from.Y, e.to.Y) <= edge; }, bottom},
    }};
    // Each condition holds on a prefix or a suffix of the mapped range, so
    // together they hold on one range [lo, hi].
    int64_t lo = first, hi = lastMapped;
    for (const auto& condition : nearBitmap) {
        if (lo > hi) break;
        auto holds = [&](int64_t i) { return condition.first(endsOf(i), condition.second); };
        const bool atLo = holds(lo), atHi = holds(hi);
        if (atLo && atHi) continue;
        if (!atLo && !atHi) lo = hi + 1;
        else if (atLo) hi = LastWhere(lo, hi, holds);
        else lo = LastWhere(lo, hi, [&](int64_t i) { return !holds(i); }) + 1;
    }

    int64_t lastDrawn = int64_t{first} - 1;
    for (int64_t i = lo; i <= hi; i = lastDrawn + 1) {
        const Ends run = endsOf(i);
        lastDrawn = LastWhere(i, hi, [&](int64_t j) { return endsOf(j) == run; });
        canvas.MoveTo(run.from.X, run.from.Y);
        canvas.LineTo(run.to.X, run.to.Y);
    }
    // The pen ends where the last line that mapped left it, as if every
    // line had been drawn.
    if (lastDrawn != lastMapped) {
        const Ends end = endsOf(lastMapped);
        canvas.MoveTo(end.to.X, end.to.Y);
    }
    if (lastMapped < last) drawRaising(lastMapped + 1);
}
