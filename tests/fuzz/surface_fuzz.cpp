// Fuzz target: decodes its input into a sequence of calls of the drawing
// surface and its canvas, on a fresh surface of 320 x 240 pixels per input.
//
// The program's own errors (Exception and its classes) are expected results
// of the calls and end only the call that raised them. Any other exception,
// a sanitizer report, a broken rule of the surface (below) or an input that
// runs too long (libFuzzer's -timeout) is a failure.
//
// With MORDUNE_FUZZ_TRACE set in the environment, every decoded call is
// printed to stderr before it runs, to turn a failing input into a call
// sequence.

#include "qt_backend.h"
#include "fuzz_input.h"

#include "application.h"
#include "canvas.h"
#include "colors.h"
#include "errors.h"
#include "my_image.h"
#include "panel.h"

#include <QByteArray>
#include <QtGlobal>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Calls per input: enough for long sequences, few enough that an input of
// costly calls (long outlines, long texts) stays far below the time limit.
constexpr int kMaxCalls = 64;

bool gTrace = false;

void Print(int32_t v) { std::fprintf(stderr, "%" PRId32, v); }
void Print(double v) { std::fprintf(stderr, "%.17g", v); }
void Print(char c) { std::fprintf(stderr, "'\\x%02x'", static_cast<unsigned char>(c)); }
void Print(const std::string& s) {
    std::fputc('"', stderr);
    for (size_t i = 0; i < s.size() && i < 40; ++i) std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(s[i]));
    std::fprintf(stderr, s.size() > 40 ? "...\" (%zu bytes)" : "\"", s.size());
}
void Print(const TRealPoint& p) {
    std::fputc('(', stderr);
    Print(p.X);
    std::fputs(", ", stderr);
    Print(p.Y);
    std::fputc(')', stderr);
}
void Print(const std::vector<TRealPoint>& pts) {
    std::fprintf(stderr, "{%zu points:", pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 3 && pts.size() > 4) {
            std::fputs(" ...", stderr);
            i = pts.size() - 1;
        }
        std::fputc(' ', stderr);
        Print(pts[i]);
    }
    std::fputc('}', stderr);
}

template <class... A>
void Trace(const char* call, const A&... args) {
    if (!gTrace) return;
    std::fprintf(stderr, "%s(", call);
    const char* separator = "";
    ((std::fputs(separator, stderr), Print(args), separator = ", "), ...);
    std::fputs(")\n", stderr);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "surface_fuzz: %s\n", what);
    std::abort();
}

void Expect(bool holds, const char* rule) {
    if (!holds) Fail(rule);
}

// Runs one call; an error of the program's own ends only this call. Returns
// whether it raised one.
template <class F>
bool Raises(F&& call) {
    try {
        call();
    } catch (const Exception& e) {
        if (gTrace) std::fprintf(stderr, "  raised: %s\n", e.what());
        return true;
    }
    return false;
}

TPenStyle PenStyleOf(unsigned i) { return static_cast<TPenStyle>(i); }
TBrushStyle BrushStyleOf(unsigned i) { return static_cast<TBrushStyle>(i); }
TFillStyle FillStyleOf(unsigned i) { return i == 0 ? fsSurface : fsBorder; }
TFontStyles FontStylesOf(unsigned bits) {
    TFontStyles styles;
    for (TFontStyle s : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        if (bits & s) styles = styles | s;
    return styles;
}

// Decodes and runs one call of the surface or of its canvas.
void RunCall(TFuzzInput& in, TMyImage& image) {
    TCanvas& canvas = image.Canvas();
    enum Call {
        kPenColor, kPenStyle, kPenWidth, kBrushColor, kBrushStyle, kFontStyle, kFontSize, kFontColor,
        kFillBackground, kClear, kSetOrigin, kShiftOrigin, kSetUnit, kResetTransform, kWorldToScreen,
        kScreenToWorld, kMoveToXY, kLineToXY, kLineXY, kPolyline, kPolygon, kFillPolygon, kFloodFillXY,
        kTextAligned, kLabelXY, kDrawAxes, kDrawAxesStep, kDrawGrid, kDrawGridStep, kTriangleArea,
        kDividePoint, kIntersection, kViewDirection, kUpVector, kViewCenter, kEyePoint, kWorldToView,
        kInitView3D, kCanvasMoveTo, kCanvasLineTo, kCanvasFillRect, kCanvasPixel, kCanvasSetPixel,
        kCanvasFloodFill, kCanvasTextOut, kCanvasTextWidth, kCanvasPenWidth, kCanvasPenStyle,
        kCanvasBrushStyle, kCallCount
    };
    switch (static_cast<Call>(in.Choice(kCallCount))) {
    case kPenColor: {
        const int32_t c = in.Int();
        Trace("SetPenColor", c);
        Raises([&] { image.SetPenColor(c); });
        break;
    }
    case kPenStyle: {
        const TPenStyle s = PenStyleOf(in.Choice(4));
        Trace("SetPenStyle", static_cast<int32_t>(s));
        Raises([&] { image.SetPenStyle(s); });
        break;
    }
    case kPenWidth: {
        const int32_t w = in.Int();
        Trace("SetPenWidth", w);
        Raises([&] { image.SetPenWidth(w); });
        break;
    }
    case kBrushColor: {
        const int32_t c = in.Int();
        Trace("SetBrushColor", c);
        Raises([&] { image.SetBrushColor(c); });
        break;
    }
    case kBrushStyle: {
        const TBrushStyle s = BrushStyleOf(in.Choice(4));
        Trace("SetBrushStyle", static_cast<int32_t>(s));
        Raises([&] { image.SetBrushStyle(s); });
        break;
    }
    case kFontStyle: {
        const unsigned bits = in.Choice(16);
        Trace("SetFontStyle", static_cast<int32_t>(bits));
        Raises([&] { image.SetFontStyle(FontStylesOf(bits)); });
        break;
    }
    case kFontSize: {
        const int32_t size = in.Int();
        Trace("SetFontSize", size);
        Raises([&] { image.SetFontSize(size); });
        break;
    }
    case kFontColor: {
        const int32_t c = in.Int();
        Trace("SetFontColor", c);
        Raises([&] { image.SetFontColor(c); });
        break;
    }
    case kFillBackground: {
        const int32_t c = in.Int();
        Trace("FillBackground", c);
        const TBrush before = canvas.Brush;
        Raises([&] { image.FillBackground(c); });
        Expect(canvas.Brush.Color == before.Color && canvas.Brush.Style == before.Style,
               "FillBackground leaves the brush as it was");
        break;
    }
    case kClear:
        Trace("Clear");
        Raises([&] { image.Clear(); });
        break;
    case kSetOrigin: {
        const int32_t x = in.Int(), y = in.Int();
        Trace("SetOrigin", x, y);
        Raises([&] { image.SetOrigin(x, y); });
        break;
    }
    case kShiftOrigin: {
        const int32_t dx = in.Int(), dy = in.Int();
        Trace("ShiftOrigin", dx, dy);
        const TPoint before = image.Origin();
        if (Raises([&] { image.ShiftOrigin(dx, dy); }))
            Expect(image.Origin() == before, "a failing ShiftOrigin leaves the origin unchanged");
        break;
    }
    case kSetUnit: {
        const int32_t unit = in.Int();
        Trace("SetUnit", unit);
        Raises([&] { image.SetUnit(unit); });
        break;
    }
    case kResetTransform:
        Trace("ResetTransform");
        Raises([&] { image.ResetTransform(); });
        break;
    case kWorldToScreen: {
        const double x = in.Real(), y = in.Real();
        Trace("WorldToScreen", x, y);
        int32_t sx = 0, sy = 0;
        Raises([&] { image.WorldToScreen(x, y, sx, sy); });
        break;
    }
    case kScreenToWorld: {
        const int32_t sx = in.Int(), sy = in.Int();
        Trace("ScreenToWorld", sx, sy);
        // Any value a result cannot take, so that a written one shows.
        const double unwritten = 0.125;
        double x = unwritten, y = unwritten;
        if (Raises([&] { image.ScreenToWorld(sx, sy, x, y); }))
            Expect(x == unwritten && y == unwritten, "a failing ScreenToWorld writes neither result");
        break;
    }
    case kMoveToXY: {
        const double x = in.Real(), y = in.Real();
        Trace("MoveToXY", x, y);
        Raises([&] { image.MoveToXY(x, y); });
        break;
    }
    case kLineToXY: {
        const double x = in.Real(), y = in.Real();
        Trace("LineToXY", x, y);
        Raises([&] { image.LineToXY(x, y); });
        break;
    }
    case kLineXY: {
        const double x1 = in.Real(), y1 = in.Real(), x2 = in.Real(), y2 = in.Real();
        Trace("LineXY", x1, y1, x2, y2);
        Raises([&] { image.LineXY(x1, y1, x2, y2); });
        break;
    }
    case kPolyline: {
        const std::vector<TRealPoint> pts = in.Points();
        Trace("Polyline", pts);
        Raises([&] { image.Polyline(pts); });
        break;
    }
    case kPolygon: {
        const std::vector<TRealPoint> pts = in.Points();
        Trace("Polygon", pts);
        Raises([&] { image.Polygon(pts); });
        break;
    }
    case kFillPolygon: {
        const std::vector<TRealPoint> pts = in.Points();
        Trace("FillPolygon", pts);
        const TColor pen = canvas.Pen.Color;
        Raises([&] { image.FillPolygon(pts); });
        Expect(canvas.Pen.Color == pen, "FillPolygon gives the pen colour back, also when it fails");
        break;
    }
    case kFloodFillXY: {
        const double x = in.Real(), y = in.Real();
        const TFillStyle style = FillStyleOf(in.Choice(2));
        Trace("FloodFillXY", x, y, static_cast<int32_t>(style));
        Raises([&] { image.FloodFillXY(x, y, style); });
        break;
    }
    case kTextAligned: {
        const char h = in.Letter(), v = in.Letter();
        const double x = in.Real(), y = in.Real();
        const int32_t dx = in.Int(), dy = in.Int();
        const std::string text = in.Text();
        Trace("TextAligned", h, v, x, y, dx, dy, text);
        Raises([&] { image.TextAligned(h, v, x, y, dx, dy, text); });
        break;
    }
    case kLabelXY: {
        const int32_t dx = in.Int(), dy = in.Int();
        const double x = in.Real(), y = in.Real();
        const std::string text = in.Text();
        Trace("LabelXY", dx, dy, x, y, text);
        Raises([&] { image.LabelXY(dx, dy, x, y, text); });
        break;
    }
    case kDrawAxes: {
        const double x1 = in.Real(), x2 = in.Real(), y1 = in.Real(), y2 = in.Real();
        Trace("DrawAxes", x1, x2, y1, y2);
        Raises([&] { image.DrawAxes(x1, x2, y1, y2); });
        break;
    }
    case kDrawAxesStep: {
        const double x1 = in.Real(), x2 = in.Real(), y1 = in.Real(), y2 = in.Real();
        const double xs = in.Real(), ys = in.Real();
        Trace("DrawAxesStep", x1, x2, y1, y2, xs, ys);
        Raises([&] { image.DrawAxesStep(x1, x2, y1, y2, xs, ys); });
        break;
    }
    case kDrawGrid: {
        const double x1 = in.Real(), x2 = in.Real(), y1 = in.Real(), y2 = in.Real();
        Trace("DrawGrid", x1, x2, y1, y2);
        Raises([&] { image.DrawGrid(x1, x2, y1, y2); });
        break;
    }
    case kDrawGridStep: {
        const double x1 = in.Real(), x2 = in.Real(), y1 = in.Real(), y2 = in.Real();
        const double xs = in.Real(), ys = in.Real();
        Trace("DrawGridStep", x1, x2, y1, y2, xs, ys);
        Raises([&] { image.DrawGridStep(x1, x2, y1, y2, xs, ys); });
        break;
    }
    case kTriangleArea: {
        const TRealPoint a{in.Real(), in.Real()}, b{in.Real(), in.Real()}, c{in.Real(), in.Real()};
        Trace("TriangleArea", a, b, c);
        Raises([&] { TMyImage::TriangleArea(a, b, c); });
        break;
    }
    case kDividePoint: {
        const TRealPoint a{in.Real(), in.Real()}, b{in.Real(), in.Real()};
        const double m = in.Real(), n = in.Real();
        Trace("DividePoint", a, b, m, n);
        Raises([&] { TMyImage::DividePoint(a, b, m, n); });
        break;
    }
    case kIntersection: {
        const TRealPoint a{in.Real(), in.Real()}, b{in.Real(), in.Real()};
        const TRealPoint c{in.Real(), in.Real()}, d{in.Real(), in.Real()};
        Trace("Intersection", a, b, c, d);
        Raises([&] { TMyImage::Intersection(a, b, c, d); });
        break;
    }
    case kViewDirection: {
        const double x = in.Real(), y = in.Real(), z = in.Real();
        Trace("SetViewDirection", x, y, z);
        const TVector3 before = image.ViewDir();
        if (Raises([&] { image.SetViewDirection(x, y, z); })) {
            const TVector3 after = image.ViewDir();
            Expect(std::memcmp(&after, &before, sizeof after) == 0,
                   "a failing SetViewDirection stores no direction");
        }
        break;
    }
    case kUpVector: {
        const double x = in.Real(), y = in.Real(), z = in.Real();
        Trace("SetUpVector", x, y, z);
        Raises([&] { image.SetUpVector(x, y, z); });
        break;
    }
    case kViewCenter: {
        const double x = in.Real(), y = in.Real(), z = in.Real();
        Trace("SetViewCenter", x, y, z);
        Raises([&] { image.SetViewCenter(x, y, z); });
        break;
    }
    case kEyePoint: {
        const double x = in.Real(), y = in.Real(), z = in.Real();
        Trace("SetEyePoint", x, y, z);
        Raises([&] { image.SetEyePoint(x, y, z); });
        break;
    }
    case kWorldToView: {
        const double x = in.Real(), y = in.Real(), z = in.Real();
        Trace("WorldToView", x, y, z);
        double vx = 0, vy = 0, vz = 0;
        Raises([&] { image.WorldToView(x, y, z, vx, vy, vz); });
        break;
    }
    case kInitView3D:
        Trace("InitView3D");
        Raises([&] { image.InitView3D(); });
        break;
    case kCanvasMoveTo: {
        const int32_t x = in.Int(), y = in.Int();
        Trace("Canvas.MoveTo", x, y);
        Raises([&] { canvas.MoveTo(x, y); });
        break;
    }
    case kCanvasLineTo: {
        const int32_t x = in.Int(), y = in.Int();
        Trace("Canvas.LineTo", x, y);
        Raises([&] { canvas.LineTo(x, y); });
        break;
    }
    case kCanvasFillRect: {
        const TRect r{in.Int(), in.Int(), in.Int(), in.Int()};
        Trace("Canvas.FillRect", r.Left, r.Top, r.Right, r.Bottom);
        Raises([&] { canvas.FillRect(r); });
        break;
    }
    case kCanvasPixel: {
        const int32_t x = in.Int(), y = in.Int();
        Trace("Canvas.Pixel", x, y);
        const bool inside = x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height();
        TColor c = 0;
        Raises([&] { c = canvas.Pixel(x, y); });
        Expect(inside ? c >= 0 && c <= 0xFFFFFF : c == -1, "Pixel reads a colour inside and -1 outside");
        break;
    }
    case kCanvasSetPixel: {
        const int32_t x = in.Int(), y = in.Int(), c = in.Int();
        Trace("Canvas.SetPixel", x, y, c);
        const bool inside = x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height();
        if (!Raises([&] { canvas.SetPixel(x, y, c); }) && inside)
            Expect(canvas.Pixel(x, y) == ColorToRgb(c), "Pixel reads what SetPixel painted");
        break;
    }
    case kCanvasFloodFill: {
        const int32_t x = in.Int(), y = in.Int(), c = in.Int();
        const TFillStyle style = FillStyleOf(in.Choice(2));
        Trace("Canvas.FloodFill", x, y, c, static_cast<int32_t>(style));
        Raises([&] { canvas.FloodFill(x, y, c, style); });
        break;
    }
    case kCanvasTextOut: {
        const int32_t x = in.Int(), y = in.Int();
        const std::string text = in.Text();
        Trace("Canvas.TextOut", x, y, text);
        Raises([&] { canvas.TextOut(x, y, text); });
        break;
    }
    case kCanvasTextWidth: {
        const std::string text = in.Text();
        Trace("Canvas.TextWidth", text);
        int32_t w = 0, h = 0;
        if (!Raises([&] { w = canvas.TextWidth(text), h = canvas.TextHeight(text); }))
            Expect(w >= 0 && h >= 0, "text measures are never negative");
        break;
    }
    case kCanvasPenWidth: {
        const int32_t w = in.Int();
        Trace("Canvas.Pen.Width", w);
        canvas.Pen.Width = w;
        break;
    }
    case kCanvasPenStyle: {
        const TPenStyle s = PenStyleOf(in.Choice(4));
        Trace("Canvas.Pen.Style", static_cast<int32_t>(s));
        canvas.Pen.Style = s;
        break;
    }
    case kCanvasBrushStyle: {
        const TBrushStyle s = BrushStyleOf(in.Choice(4));
        Trace("Canvas.Brush.Style", static_cast<int32_t>(s));
        canvas.Brush.Style = s;
        break;
    }
    case kCallCount: break;
    }
}

// One input on a fresh surface, so that no state passes from one input to
// the next and every failure replays from its input alone.
void RunInput(const uint8_t* data, size_t size) {
    TPanel panel(nullptr);
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 320, 240);
    auto* image = new TMyImage(&panel);  // owned by the panel
    const int32_t width = image->Canvas().Width(), height = image->Canvas().Height();
    TFuzzInput in(data, size);
    for (int i = 0; i < kMaxCalls && !in.AtEnd(); ++i) {
        RunCall(in, *image);
        Expect(image->Canvas().Width() == width && image->Canvas().Height() == height,
               "the bitmap keeps its size");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gTrace = qEnvironmentVariableIsSet("MORDUNE_FUZZ_TRACE");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // Qt takes the arguments it knows out of argv, so it gets its own and
    // libFuzzer's stay as they are. The application lives as long as the
    // process.
    static int argc = 1;
    static char name[] = "surface_fuzz";
    static char* argv[] = {name, nullptr};
    static TQtBackend* backend = new TQtBackend();
    SetBackend(backend);
    static TApplication* application = new TApplication(argc, argv);
    application->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        RunInput(data, size);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "surface_fuzz: an exception not of the program's own classes: %s: %s\n",
                     typeid(e).name(), e.what());
        std::abort();
    } catch (...) {
        Fail("an exception of an unknown type");
    }
    return 0;
}
