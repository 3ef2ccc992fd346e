// The bitmap's rows: a new bitmap reads as its fill everywhere, yet only
// the rows taken for painting are written, whoever reads it and however.
#include "bitmap.h"
#include "canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kFill = 0xFFFFFFFFu, kInk = 0xFF0000FFu;

int TakenRows(const TBitmap& b) {
    int taken = 0;
    for (int32_t y = 0; y < b.Height(); ++y) taken += b.RowTaken(y);
    return taken;
}

bool AllFill(const TBitmap& b, int32_t y) {
    return std::all_of(b.Row(y), b.Row(y) + b.Width(), [](uint32_t p) { return p == kFill; });
}

}  // namespace

TEST(Bitmap, ReadsAsItsFillWithoutWritingARow) {
    const TBitmap b(300, 200, kFill);
    for (int32_t y = 0; y < b.Height(); ++y) ASSERT_TRUE(AllFill(b, y)) << "row " << y;
    EXPECT_EQ(TakenRows(b), 0);
    EXPECT_EQ(b.Fill(), kFill);
}

TEST(Bitmap, APaintedRowKeepsItsFillAroundTheInk) {
    TBitmap b(40, 30, kFill);
    b.Row(7)[12] = kInk;
    EXPECT_EQ(TakenRows(b), 1);
    EXPECT_TRUE(b.RowTaken(7));
    const uint32_t* row = b.Row(7);
    for (int32_t x = 0; x < b.Width(); ++x) ASSERT_EQ(row[x], x == 12 ? kInk : kFill) << "x " << x;
    EXPECT_TRUE(AllFill(b, 6));
    EXPECT_TRUE(AllFill(b, 8));
}

// Whoever takes the bitmap whole (a window system's image, a file) gets
// every pixel in its place, row after row, the painted ones included.
TEST(Bitmap, TakenWholeEveryPixelIsInPlace) {
    TBitmap b(33, 17, kFill);
    b.Row(16)[32] = kInk;
    b.Row(3)[0] = kInk;
    const TBitmap& whole = b;
    const uint32_t* pixels = whole.Pixels();
    EXPECT_EQ(TakenRows(b), b.Height());
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            ASSERT_EQ(pixels[y * b.BytesPerLine() / 4 + x], (y == 16 && x == 32) || (y == 3 && x == 0) ? kInk : kFill)
                << x << ", " << y;
}

// Copies and comparisons see pixels, not which rows were written: a row
// painted in the fill equals one never taken.
TEST(Bitmap, CopiesAndComparesByPixels) {
    TBitmap a(20, 10, kFill), b(20, 10, kFill);
    std::fill(b.Row(4), b.Row(4) + b.Width(), kFill);
    EXPECT_EQ(a, b);
    a.Row(9)[19] = kInk;
    EXPECT_FALSE(a == b);
    const TBitmap copy(a);
    EXPECT_EQ(copy, a);
    EXPECT_EQ(TakenRows(copy), 1);
    TBitmap assigned(1, 1, 0);
    assigned = a;
    EXPECT_EQ(assigned, a);
    EXPECT_FALSE(TBitmap(20, 10, kInk) == TBitmap(20, 10, kFill));
    EXPECT_FALSE(TBitmap(20, 10, kFill) == TBitmap(10, 20, kFill));
}

// A small figure on a large bitmap at a fine scale writes only the rows it
// inks: the start of a picture costs what the figure covers, not what the
// screen holds.
TEST(Bitmap, AFigureOnAFineScreenTakesOnlyItsRows) {
    TCanvas canvas(1489, 916, 3.0);
    canvas.Brush.Color = clWhite;
    canvas.FillRect(canvas.ClipRect());
    canvas.Pen.Color = clRed;
    canvas.MoveTo(60, 30);
    canvas.LineTo(280, 30);
    canvas.LineTo(280, 160);
    canvas.Brush.Color = clBlue;
    canvas.FillRect(TRect{100, 60, 140, 100});
    const TBitmap& b = canvas.Bitmap();
    // The horizontal line's row, the vertical line's rows from 30 to 160
    // and the rectangle's, all within 29 .. 161 at scale 3.
    EXPECT_GE(TakenRows(b), 3 * 130);
    EXPECT_LE(TakenRows(b), 3 * 132);
    for (int32_t y = 0; y < 3 * 29; ++y) ASSERT_FALSE(b.RowTaken(y)) << "row " << y;
    for (int32_t y = 3 * 162; y < b.Height(); ++y) ASSERT_FALSE(b.RowTaken(y)) << "row " << y;
    EXPECT_EQ(canvas.Pixel(120, 80), clBlue);
    EXPECT_EQ(canvas.Pixel(120, 200), clWhite);
}

// A band of rows taken at once (a window system painting text) is those
// rows, one after the other, and no others.
TEST(Bitmap, ABandOfRowsIsTakenWholeAndAlone) {
    TBitmap b(16, 12, kFill);
    uint32_t* band = b.Rows(3, 6);
    band[2 * b.Width() + 5] = kInk;  // row 5, x 5
    EXPECT_EQ(TakenRows(b), 3);
    for (int32_t y = 3; y < 6; ++y) EXPECT_TRUE(b.RowTaken(y)) << "row " << y;
    EXPECT_EQ(b.Row(5)[5], kInk);
    EXPECT_TRUE(AllFill(b, 3));
    EXPECT_TRUE(AllFill(b, 4));
}

// A whole clear in a new colour, and a new scale after it, read as that
// colour everywhere without writing a row.
TEST(Bitmap, AWholeClearInANewColourWritesNoRow) {
    TCanvas canvas(400, 300, 2.0);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(10, 10);
    canvas.LineTo(300, 200);
    canvas.Brush.Color = clBlue;
    canvas.FillRect(canvas.ClipRect());
    EXPECT_EQ(TakenRows(canvas.Bitmap()), 0);
    EXPECT_EQ(canvas.Pixel(150, 100), clBlue);
    EXPECT_EQ(canvas.Bitmap(), TBitmap(800, 600, ColorToPixel(clBlue)));
    canvas.SetScale(3.0);
    EXPECT_EQ(TakenRows(canvas.Bitmap()), 0);
    EXPECT_EQ(canvas.Bitmap(), TBitmap(1200, 900, ColorToPixel(clBlue)));
}
