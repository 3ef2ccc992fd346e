#include "raster_line.h"

#include "bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Up to this extent the step arithmetic below stays inside 64 bits.
constexpr int64_t kExactExtent = int64_t{1} << 30;

// How far beyond the window a long line is cut, so that rounding the cut
// points cannot move a visible pixel onto the window's edge.
constexpr double kCutMargin = 4.0;

int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

struct Segment {
    int64_t x0, y0, x1, y1;
    int64_t firstIndex = 0;  // step number of (x0, y0) on the line as given
};

// Cuts a long segment down to the window (grown by kCutMargin) in floating
// point. Returns false when it misses the window altogether.
bool CutToWindow(Segment& s, const TRect& window) {
    const double dx = static_cast<double>(s.x1 - s.x0);
    const double dy = static_cast<double>(s.y1 - s.y0);
    const double left = window.Left - kCutMargin, right = window.Right - 1 + kCutMargin;
    const double top = window.Top - kCutMargin, bottom = window.Bottom - 1 + kCutMargin;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(s.x0) - left, right - static_cast<double>(s.x0),
                         static_cast<double>(s.y0) - top, bottom - static_cast<double>(s.y0)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    const double x0 = static_cast<double>(s.x0), y0 = static_cast<double>(s.y0);
    if (t1 < 1.0) {
        s.x1 = std::llround(x0 + t1 * dx);
        s.y1 = std::llround(y0 + t1 * dy);
    }
    if (t0 > 0.0) {
        s.x0 = std::llround(x0 + t0 * dx);
        s.y0 = std::llround(y0 + t0 * dy);
        s.firstIndex = std::llround(t0 * std::max(std::abs(dx), std::abs(dy)));
    }
    return true;
}

// Calls visit(x, y, index) for every path pixel inside the window, in order.
//
// Along the longer axis the line takes n steps (the end pixel excluded);
// pixel i lies i steps from the start there, and
//     k(i) = floor((2 i m + n) / (2 n))
// steps along the shorter axis, m being the line's extent on that axis. k
// never decreases with i, so the steps inside the window form one range that
// is found by division; the walk starts there with the error term it would
// have had, instead of stepping in from a far-away start.
template <class Visit>
void WalkLine(TPoint from, TPoint to, const TRect& window, Visit visit) {
    if (window.Right <= window.Left || window.Bottom <= window.Top) return;
    Segment s{from.X, from.Y, to.X, to.Y};
    if (std::abs(s.x1 - s.x0) > kExactExtent || std::abs(s.y1 - s.y0) > kExactExtent) {
        if (!CutToWindow(s, window)) return;
    }
    const int64_t dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
    const int64_t m = xMajor ? std::abs(dy) : std::abs(dx);
    if (n == 0) return;
    const int64_t a0 = xMajor ? s.x0 : s.y0, b0 = xMajor ? s.y0 : s.x0;
    const int64_t sa = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t sb = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const int64_t aLo = xMajor ? window.Left : window.Top;
    const int64_t aHi = (xMajor ? window.Right : window.Bottom) - 1;
    const int64_t bLo = xMajor ? window.Top : window.Left;
    const int64_t bHi = (xMajor ? window.Bottom : window.Right) - 1;

    // Steps whose major coordinate is inside the window.
    int64_t iFirst = sa > 0 ? aLo - a0 : a0 - aHi;
    int64_t iLast = sa > 0 ? aHi - a0 : a0 - aLo;
    iFirst = std::max<int64_t>(iFirst, 0);
    iLast = std::min(iLast, n - 1);
    if (iFirst > iLast) return;

    // Steps whose minor coordinate is inside the window.
    int64_t kMin = sb > 0 ? bLo - b0 : b0 - bHi;
    int64_t kMax = sb > 0 ? bHi - b0 : b0 - bLo;
    if (kMax < 0 || kMin > m) return;
    kMin = std::max<int64_t>(kMin, 0);
    kMax = std::min(kMax, m);
    if (m > 0) {
        // k(i) >= kMin  <=>  2 i m >= 2 n kMin - n
        iFirst = std::max(iFirst, CeilDiv(2 * n * kMin - n, 2 * m));
        // k(i) <= kMax  <=>  2 i m < 2 n (kMax + 1) - n
        iLast = std::min(iLast, CeilDiv(2 * n * (kMax + 1) - n, 2 * m) - 1);
    }
    if (iFirst > iLast) return;

    const int64_t twoN = 2 * n, twoM = 2 * m;
    const int64_t q = iFirst * twoM + n;
    int64_t rest = q % twoN;
    int64_t a = a0 + sa * iFirst;
    int64_t b = b0 + sb * (q / twoN);
    for (int64_t i = iFirst; i <= iLast; ++i) {
        const int64_t index = s.firstIndex + i;
        if (xMajor) visit(static_cast<int32_t>(a), static_cast<int32_t>(b), index);
        else visit(static_cast<int32_t>(b), static_cast<int32_t>(a), index);
        a += sa;
        rest += twoM;
        if (rest >= twoN) {
            rest -= twoN;
            b += sb;
        }
    }
}

// Whether the path pixel `index` is painted. The patterns count in steps of
// `unit` path pixels (a line drawn at a device scale above 1 counts in
// canvas pixels): a dot is painted at the first path pixel of every other
// step, so that a wide pen's dots stay apart; a dash paints 18 steps and
// leaves 6.
bool PenPaintsStep(TPenStyle style, int64_t index, double unit) {
    if (unit == 1.0) {
        switch (style) {
        case psSolid: return true;
        case psDot: return (index & 1) == 0;
        case psDash: return index % 24 < 18;
        case psClear: break;
        }
        return false;
    }
    const auto step = [unit](int64_t i) { return static_cast<int64_t>(std::floor(i / unit)); };
    switch (style) {
    case psSolid: return true;
    case psDot: return step(index) % 2 == 0 && (index == 0 || step(index - 1) != step(index));
    case psDash: return step(index) % 24 < 18;
    case psClear: break;
    }
    return false;
}

}  // namespace

std::vector<TPoint> LinePath(TPoint from, TPoint to, const TRect& window) {
    std::vector<TPoint> path;
    WalkLine(from, to, window, [&](int32_t x, int32_t y, int64_t) { path.push_back({x, y}); });
    return path;
}

namespace {

// Paints pixels left .. right (inclusive) of row y, clipped to the bitmap,
// and grows `painted` by them.
void PaintRowSpan(TBitmap& rows, int32_t y, int32_t left, int32_t right, uint32_t pixel, TRect& painted) {
    left = std::max(left, 0);
    right = std::min(right, rows.Width() - 1);
    if (y < 0 || y >= rows.Height() || left > right) return;
    std::fill(rows.Row(y) + left, rows.Row(y) + right + 1, pixel);
    painted.Left = std::min(painted.Left, left);
    painted.Top = std::min(painted.Top, y);
    painted.Right = std::max(painted.Right, right + 1);
    painted.Bottom = std::max(painted.Bottom, y + 1);
}

// A pen wider than one pixel paints the square from (x - before, y - before)
// to (x + after, y + after) around each path pixel it paints. Painted square
// by square, a long line costs width x width per pixel; so the union of the
// squares is painted row by row instead, each pixel once. The path runs
// monotonically in x and in y, so the path pixels whose squares reach a row
// are one stretch of the path, and their x values are in order.
void PaintWideLine(TBitmap& rows, std::vector<TPoint> path, int32_t before, int32_t after, bool gaps,
                   uint32_t pixel, TRect& painted) {
    if (path.empty()) return;
    if (path.front().Y > path.back().Y) std::reverse(path.begin(), path.end());
    const int32_t top = std::max(path.front().Y - before, 0);
    const int32_t bottom = std::min(path.back().Y + after, rows.Height() - 1);
    std::size_t first = 0, end = 0;  // the stretch [first, end) that reaches row y
    for (int32_t y = top; y <= bottom; ++y) {
        while (end < path.size() && path[end].Y - before <= y) ++end;
        while (first < end && path[first].Y + after < y) ++first;
        if (first == end) continue;
        if (!gaps) {
            // Neighbouring path pixels touch, so their squares cover one run.
            const int32_t a = path[first].X, b = path[end - 1].X;
            PaintRowSpan(rows, y, std::min(a, b) - before, std::max(a, b) + after, pixel, painted);
            continue;
        }
        // A patterned pen leaves steps out: join the squares' runs where they
        // meet, in the order of their x values.
        const bool rising = path[end - 1].X >= path[first].X;
        int32_t runLeft = 0, runRight = 0;
        bool open = false;
        for (std::size_t k = 0; k < end - first; ++k) {
            const TPoint& p = path[rising ? first + k : end - 1 - k];
            const int32_t l = p.X - before, r = p.X + after;
            if (open && l <= runRight + 1) {
                runRight = std::max(runRight, r);
                continue;
            }
            if (open) PaintRowSpan(rows, y, runLeft, runRight, pixel, painted);
            runLeft = l;
            runRight = r;
            open = true;
        }
        if (open) PaintRowSpan(rows, y, runLeft, runRight, pixel, painted);
    }
}

}  // namespace

TRect DrawLine(TBitmap& image, TPoint from, TPoint to, const TLinePen& pen) {
    if (pen.style == psClear) return {};
    TBitmap& rows = image;
    const int32_t width = std::clamp(pen.width, 1, kMaxLineWidth);
    // Each path pixel (x, y) paints the square from (x - before, y - before)
    // to (x + after, y + after); a 2-pixel pen grows right and down.
    const int32_t before = (width - 1) / 2, after = width - 1 - before;
    const TRect window{-after, -after, rows.Width() + before, rows.Height() + before};

    TRect painted{rows.Width(), rows.Height(), 0, 0};
    const double unit = std::max(pen.patternUnit, 1.0);
    if (width == 1) {
        WalkLine(from, to, window, [&](int32_t x, int32_t y, int64_t index) {
            if (PenPaintsStep(pen.style, index, unit)) PaintRowSpan(rows, y, x, x, pen.pixel, painted);
        });
    } else {
        std::vector<TPoint> path;
        WalkLine(from, to, window, [&](int32_t x, int32_t y, int64_t index) {
            if (PenPaintsStep(pen.style, index, unit)) path.push_back({x, y});
        });
        PaintWideLine(rows, std::move(path), before, after, pen.style != psSolid, pen.pixel, painted);
    }
    if (painted.Left >= painted.Right) return {};
    return painted;
}
