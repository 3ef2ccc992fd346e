// The surface's state after construction, its background fill and the
// mapping between world points and pixels.

#include "surface_fixture.h"

#include <cmath>
#include <limits>

namespace {

// World points are sent to pixels and back, with the expected results worked out from SX =
// origin.X + unit * x and SY = origin.Y - unit * y. Tables cover the rounding, the edges of the
// 32-bit range and the error each kind of bad input raises. Output variables are preset to values
// the mapping would not produce, which shows whether a failing call wrote to them. Other tests
// check the state of a new surface, the background fill and the style setters.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Stops at the first pixel that differs; a canvas without pixels counts as matching.
bool AllPixelsAre(const TCanvas& canvas, TColor color) {
    for (int32_t y = 0; y < canvas.Height(); ++y)
        for (int32_t x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != color) return false;
    return true;
}

// Builds its own panel instead of using the fixture, because the state straight after construction
// is what is tested. The origin is half of each side, 800 / 2 and 600 / 2.
TEST(SurfaceConstruction, FillsAn800x600PanelWithOriginAtItsCentre) {
    TPanel panel(nullptr);
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 800, 600);
    auto* image = new TMyImage2(&panel);

    EXPECT_EQ(image->Parent(), &panel);
    EXPECT_EQ(image->Align(), alClient);
    ASSERT_TRUE(image->HasCanvas());
    EXPECT_EQ(image->Canvas().Width(), 800);
    EXPECT_EQ(image->Canvas().Height(), 600);
    EXPECT_EQ(image->Origin(), Point(400, 300));
    EXPECT_EQ(image->Unit(), 60);
    const TAffineMatrix identity{{{1, 0, 0}, {0, 1, 0}}};
    EXPECT_EQ(image->Matrix(), identity);
    EXPECT_EQ(image->Canvas().Font.Size, 12);

    // Preset to -1 so that the comparison also proves both outputs were written.
    int32_t sx = -1, sy = -1;
    image->WorldToScreen(0, 0, sx, sy);
    EXPECT_EQ(Point(sx, sy), Point(400, 300));
}

TEST_F(SurfaceTest, ClearWhitensEverythingAndKeepsTheHatchedBrush) {
    image->FillBackground(clBlue);
    // Without this check a fill that did nothing could leave a white bitmap, and the test of Clear
    // would pass for the wrong reason.
    ASSERT_TRUE(AllPixelsAre(canvas(), clBlue));
    // A hatched red brush would leave stripes if Clear painted with the current brush, so the
    // white check below also covers that.
    image->SetBrushColor(clRed);
    image->SetBrushStyle(bsFDiagonal);
    image->SetPenColor(clGreen);

    image->Clear();

    EXPECT_TRUE(AllPixelsAre(canvas(), clWhite));
    EXPECT_EQ(canvas().Brush.Color, clRed);
    EXPECT_EQ(canvas().Brush.Style, bsFDiagonal);
    EXPECT_EQ(canvas().Pen.Color, clGreen);
}

// Pen, brush and font get different colours, and width and size different numbers, so a setter
// that reached the wrong property would show.
TEST_F(SurfaceTest, StyleSettersReachTheCanvas) {
    image->SetPenColor(clBlue);
    image->SetPenStyle(psDot);
    image->SetPenWidth(3);
    image->SetBrushColor(clRed);
    image->SetBrushStyle(bsBDiagonal);
    image->SetFontStyle(TFontStyles(fsBold) | fsItalic);
    image->SetFontSize(20);
    image->SetFontColor(clGreen);

    const TCanvas& c = canvas();
    EXPECT_EQ(c.Pen.Color, clBlue);
    EXPECT_EQ(c.Pen.Style, psDot);
    EXPECT_EQ(c.Pen.Width, 3);
    EXPECT_EQ(c.Brush.Color, clRed);
    EXPECT_EQ(c.Brush.Style, bsBDiagonal);
    EXPECT_EQ(c.Font.Style, TFontStyles(fsBold) | fsItalic);
    EXPECT_EQ(c.Font.Size, 20);
    EXPECT_EQ(c.Font.Color, clGreen);
}

struct MappingCase {
    const char* name;
    int32_t unit;
    TPoint origin;
    double x, y;
    TPoint pixel;
};

TEST_F(SurfaceTest, WorldToScreenRoundsOnceWithHalvesToEven) {
    // Halves go to the even neighbour: 60 * 0.125 = 7.5 becomes 8, while 60 * 0.375 = 22.5 becomes
    // 22. The largest pixel comes from 60 * 35791394.1166 = 2147483646.996, which rounds up to the
    // Integer maximum. With unit -2 and origin 10, x gives 10 - 2 = 8 and y gives 10 + 2 = 12.
    const MappingCase cases[] = {
        {"one unit up and right", 60, {150, 150}, 1, 1, {210, 90}},
        {"outside the bitmap", 60, {150, 150}, -2, 3, {30, -30}},
        {"x half goes up to even", 60, {0, 0}, 0.125, 0, {8, 0}},
        {"x half goes down to even", 60, {0, 0}, 0.375, 0, {22, 0}},
        {"y half goes to even", 60, {0, 0}, 0, 0.125, {0, -8}},
        {"largest Integer pixel", 60, {0, 0}, 35791394.1166, 0, {kMaxInt, 0}},
        {"large negative row", 60, {0, 0}, 0, 35791394.1166, {0, -kMaxInt}},
        {"negative unit mirrors", -2, {10, 10}, 1, 1, {8, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetUnit(c.unit);
        image->SetOrigin(c.origin.X, c.origin.Y);
        int32_t sx = 0, sy = 0;
        image->WorldToScreen(c.x, c.y, sx, sy);
        EXPECT_EQ(Point(sx, sy), c.pixel);
    }
}

struct MappingFault {
    const char* name;
    double x, y;
    std::string error;
    // True when only y fails, so that SX already holds its new value.
    bool sxStored;
};

// SX is stored before SY is formed, so a y that fails leaves SX written.
TEST_F(SurfaceTest, WorldToScreenFailsBeforeStoringTheFailingCoordinate) {
    image->SetUnit(60);
    image->SetOrigin(0, 0);
    // The error depends on how far out the value is. 60 * 4e7 = 2.4e9 still fits 64 bits and
    // raises the range error; a value beyond 64 bits, or NaN, is an invalid operation.
    const MappingFault cases[] = {
        // 60 * 35791394.125 is 2147483647.5, which rounds to the even 2^31.
        {"x half rounds beyond Integer", 35791394.125, 0, MessageOf<ERangeError>(), false},
        {"x beyond Integer", 4e7, 0, MessageOf<ERangeError>(), false},
        {"y only beyond Integer", 1, -4e7, MessageOf<ERangeError>(), true},
        {"x beyond 64 bits", 1e30, 0, MessageOf<EInvalidOp>(), false},
        {"x not a number", kNaN, 0, MessageOf<EInvalidOp>(), false},
        {"y only beyond 64 bits", 1, 1e300, MessageOf<EInvalidOp>(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t sx = -1, sy = -1;
        EXPECT_EQ(Raised([&] { image->WorldToScreen(c.x, c.y, sx, sy); }), c.error);
        // Where x is valid it is 1, and 60 * 1 with the origin at 0 gives 60.
        EXPECT_EQ(sx, c.sxStored ? 60 : -1);
        EXPECT_EQ(sy, -1);
    }
}

TEST_F(SurfaceTest, ScreenToWorldInvertsWorldToScreen) {
    image->SetOrigin(150, 150);
    double x = 0, y = 0;
    image->ScreenToWorld(210, 90, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);

    // Divisions by 7 or 63 are mostly inexact, so the round trip relies on WorldToScreen rounding
    // back to the whole pixel. The lowest pixel is kMinInt + 500 because the distance to the
    // origin must fit an Integer: 300 - (kMinInt + 500) is 2147483448, just within it.
    const int32_t units[] = {1, 7, 40, 60, 63, -3};
    const TPoint pixels[] = {{0, 0},     {799, 599},       {-5, 1000},
                             {401, 299}, {kMaxInt, 1},     {kMinInt + 500, kMinInt + 500}};
    image->SetOrigin(400, 300);
    for (int32_t unit : units) {
        image->SetUnit(unit);
        for (const TPoint& p : pixels) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << " pixel " << p.X << "," << p.Y);
            image->ScreenToWorld(p.X, p.Y, x, y);
            int32_t sx = 0, sy = 0;
            image->WorldToScreen(x, y, sx, sy);
            EXPECT_EQ(Point(sx, sy), p);
        }
    }
}

struct InverseFault {
    const char* name;
    int32_t unit;
    TPoint origin;
    TPoint pixel;
    std::string error;
};

TEST_F(SurfaceTest, ScreenToWorldFailsBeforeWritingEitherOutput) {
    // A zero unit gives two errors: (410 - 400) / 0 is a division by zero, but (400 - 400) / 0 is
    // 0 / 0 and invalid. The last rows fail earlier, in the integer subtraction: kMaxInt + 10 and
    // 10 - kMinInt do not fit.
    const InverseFault cases[] = {
        {"unit zero", 0, {400, 300}, {410, 290}, MessageOf<EZeroDivide>()},
        {"unit zero on the origin's column", 0, {400, 300}, {400, 290}, MessageOf<EInvalidOp>()},
        {"x difference overflows", 60, {-10, 0}, {kMaxInt, 0}, MessageOf<EIntOverflow>()},
        {"y difference overflows", 60, {0, 10}, {0, kMinInt}, MessageOf<EIntOverflow>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetUnit(c.unit);
        image->SetOrigin(c.origin.X, c.origin.Y);
        // Both values are exact in binary, so plain equality shows that neither was touched.
        double x = 123.5, y = -7.25;
        EXPECT_EQ(Raised([&] { image->ScreenToWorld(c.pixel.X, c.pixel.Y, x, y); }), c.error);
        EXPECT_EQ(x, 123.5);
        EXPECT_EQ(y, -7.25);
    }
}

struct ShiftCase {
    const char* name;
    TPoint origin;
    int32_t dx, dy;
    TPoint result;  // the origin afterwards
    std::string error;
};

TEST_F(SurfaceTest, ShiftOriginMovesBothOrNeither) {
    // Both sums have to be formed before either is stored. In the third row x could move from 5 to
    // 6, but y fails at kMinInt - 1, and the origin must still read 5.
    const ShiftCase cases[] = {
        {"ordinary shift", {400, 300}, -15, 25, {385, 325}, ""},
        {"x overflows", {kMaxInt, 0}, 1, 0, {kMaxInt, 0}, MessageOf<EIntOverflow>()},
        {"y overflows, x would not", {5, kMinInt}, 1, -1, {5, kMinInt}, MessageOf<EIntOverflow>()},
        {"x overflows after y succeeded", {kMinInt, 0}, -1, 7, {kMinInt, 0},
         MessageOf<EIntOverflow>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetOrigin(c.origin.X, c.origin.Y);
        EXPECT_EQ(Raised([&] { image->ShiftOrigin(c.dx, c.dy); }), c.error);
        EXPECT_EQ(image->Origin(), c.result);
    }
}

}  // namespace
