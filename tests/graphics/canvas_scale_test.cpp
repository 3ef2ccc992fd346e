// The canvas at a device scale: what it paints where, that a new scale
// paints the same picture again, and that a whole clear forgets.
#include "graphics/raster_sketch.h"

#include "text_rasterizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

// A figure of closed axis-aligned outlines in pens of two widths, a solid
// rectangle, a solid flood fill and a pixel: at scale 2 each canvas pixel of
// it becomes exactly a 2 x 2 block. (An open line leaves out its end pixel
// at every scale: at scale 2 its path stops one device pixel before the end,
// and its pen still reaches half into the end's block. Lines are drawn at
// the scale, not blown up.)
void DrawBlockFigure(TCanvas& c) {
    c.Pen.Color = clRed;
    c.MoveTo(2, 2);
    c.LineTo(20, 2);
    c.LineTo(20, 14);
    c.LineTo(2, 14);
    c.LineTo(2, 2);
    c.Brush.Color = clBlue;
    c.FloodFill(8, 8, clRed, fsBorder);
    c.Pen.Width = 2;
    c.Pen.Color = clBlack;
    c.MoveTo(24, 1);
    c.LineTo(24, 16);
    c.LineTo(27, 16);
    c.LineTo(27, 1);
    c.LineTo(24, 1);
    c.Brush.Color = clLime;
    c.FillRect(TRect{29, 3, 31, 9});
    c.SetPixel(30, 15, clRed);
}

TColor At(const TBitmap& b, int32_t x, int32_t y) { return PixelToColor(b.Row(y)[x]); }

// Every bitmap pixel of the colour, at whatever scale it was painted.
int BitmapPixels(const TBitmap& b, TColor color) {
    int count = 0;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x) count += At(b, x, y) == color;
    return count;
}

TEST(CanvasScale, AtScaleTwoEveryCanvasPixelIsATwoByTwoBlock) {
    TCanvas one(32, 18), two(32, 18);
    two.SetScale(2.0);
    DrawBlockFigure(one);
    DrawBlockFigure(two);
    ASSERT_EQ(two.Bitmap().Width(), 64);
    ASSERT_EQ(two.Bitmap().Height(), 36);
    for (int32_t y = 0; y < 36; ++y)
        for (int32_t x = 0; x < 64; ++x)
            ASSERT_EQ(At(two.Bitmap(), x, y), At(one.Bitmap(), x / 2, y / 2)) << x << "," << y;
    // Reads go to the canvas pixel's centre.
    EXPECT_EQ(two.Pixel(8, 8), clBlue);
    EXPECT_EQ(two.Pixel(2, 2), clRed);
}

// A new scale paints everything since the last whole clear again: back at
// scale 1 the bitmap is the one never scaled, pixel for pixel.
TEST(CanvasScale, ANewScalePaintsTheSamePictureAgain) {
    TCanvas kept(40, 30), plain(40, 30);
    auto draw = [](TCanvas& c) {
        c.Brush.Color = clYellow;
        c.FillRect(c.ClipRect());  // a clear: nothing before it counts
        DrawBlockFigure(c);
        c.Pen.Width = 1;
        c.Pen.Color = clGreen;
        c.MoveTo(0, 29);
        c.LineTo(39, 0);  // a diagonal
        c.Brush.Color = clRed;
        c.Brush.Style = bsFDiagonal;
        c.FillRect(TRect{0, 18, 16, 30});
    };
    kept.Pen.Color = clBlack;
    kept.MoveTo(0, 0);
    kept.LineTo(39, 29);  // forgotten by the clear
    draw(kept);
    draw(plain);
    for (double s : {2.0, 1.25, 0.5, 3.0, 1.0}) kept.SetScale(s);
    EXPECT_TRUE(kept.Bitmap() == plain.Bitmap());
}

// Hatches keep one stroke width across a fill at every scale, and their
// period and stroke scale with it, anchored at the bitmap's origin.
TEST(CanvasScale, HatchStrokesHaveOneWidthAtEveryScale) {
    struct Case {
        double scale;
        int32_t period, stroke;
    };
    const Case cases[] = {{1.0, 8, 1}, {1.25, 10, 1}, {1.5, 12, 2}, {2.0, 16, 2}, {3.0, 24, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        for (TBrushStyle style : {bsFDiagonal, bsBDiagonal}) {
            TCanvas canvas(60, 40);
            canvas.SetScale(c.scale);
            canvas.Brush.Color = clRed;
            canvas.Brush.Style = style;
            canvas.FillRect(TRect{0, 0, 60, 40});
            const TBitmap& b = canvas.Bitmap();
            std::map<int32_t, int> widths;
            for (int32_t y = 0; y < b.Height(); ++y) {
                // Runs of red on the row, cut at neither end of the row.
                int32_t run = 0;
                bool started = false;
                for (int32_t x = 0; x < b.Width(); ++x) {
                    const bool red = At(b, x, y) == clRed;
                    if (red) ++run;
                    if ((!red || x == b.Width() - 1) && run > 0) {
                        if (started && !red) ++widths[run];
                        run = 0;
                    }
                    if (!red) started = true;
                }
                // The pattern's phase at the origin.
                if (y == 0) {
                    EXPECT_EQ(At(b, style == bsFDiagonal ? 0 : c.period - c.stroke, 0), clRed);
                }
            }
            EXPECT_EQ(widths.size(), 1u) << "stroke widths of " << (style == bsFDiagonal ? "\\" : "/");
            EXPECT_EQ(widths.begin()->first, c.stroke);
            // Period: the first two strokes of the first row.
            std::vector<int32_t> starts;
            for (int32_t x = 1; x < b.Width() && starts.size() < 2; ++x)
                if (At(b, x, 0) == clRed && At(b, x - 1, 0) != clRed) starts.push_back(x);
            ASSERT_EQ(starts.size(), 2u);
            EXPECT_EQ(starts[1] - starts[0], c.period);
        }
    }
}

// Pens are round(w * s) device pixels wide and at least one.
TEST(CanvasScale, PensAreScaledAndAtLeastOnePixelWide) {
    struct Case {
        double scale;
        int32_t width, painted;
    };
    const Case cases[] = {{1.0, 1, 1}, {1.0, 3, 3}, {1.5, 1, 2}, {2.0, 1, 2},
                          {2.0, 3, 6}, {3.0, 2, 6}, {0.5, 1, 1}, {0.5, 3, 2}};
    for (const Case& c : cases) {
        TCanvas canvas(20, 20);
        canvas.SetScale(c.scale);
        canvas.Pen.Width = c.width;
        canvas.MoveTo(10, 2);
        canvas.LineTo(10, 18);
        const TBitmap& b = canvas.Bitmap();
        const int32_t y = b.Height() / 2;
        int32_t painted = 0;
        for (int32_t x = 0; x < b.Width(); ++x) painted += At(b, x, y) == clBlack;
        EXPECT_EQ(painted, c.painted) << "scale " << c.scale << ", width " << c.width;
    }
}

// A rasterizer that paints each glyph as a filled square of the font's
// pixel height, so that where text lands and how big it is can be read.
class BlockText : public TTextRasterizer {
public:
    int32_t Width(const TFont& font, const std::string& text) override {
        return font.PixelHeight() * static_cast<int32_t>(text.size());
    }
    int32_t LineHeight(const TFont& font) override { return font.PixelHeight(); }
    void Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) override {
        heights.push_back(font.PixelHeight());
        const int32_t w = Width(font, text), h = LineHeight(font);
        for (int32_t row = std::max(y, 0); row < std::min(y + h, bitmap.Height()); ++row)
            for (int32_t col = std::max(x, 0); col < std::min(x + w, bitmap.Width()); ++col)
                bitmap.Row(row)[col] = ColorToPixel(font.Color);
    }
    std::vector<int32_t> heights;
};

TEST(CanvasScale, TextIsSetAtTheScaledSizeWhereItsCellFalls) {
    BlockText text;
    SetTextRasterizer(&text);
    TCanvas canvas(40, 30);
    canvas.Font.Name = "Block";  // a named face: the window system's text
    canvas.Font.Size = 12;       // 16 pixels
    canvas.Font.Color = clBlue;
    canvas.Brush.Style = bsClear;
    canvas.TextOut(3, 4, "A");
    canvas.SetScale(1.5);
    SetTextRasterizer(nullptr);
    EXPECT_EQ(text.heights, (std::vector<int32_t>{16, 24}));
    // At 1.5 the cell starts at round(3 * 1.5) = 5 (4.5 rounded up) and
    // round(4 * 1.5) = 6, and is 24 pixels high.
    EXPECT_EQ(At(canvas.Bitmap(), 5, 6), clBlue);
    EXPECT_EQ(At(canvas.Bitmap(), 4, 6), clWhite);
    EXPECT_EQ(At(canvas.Bitmap(), 5, 29), clBlue);
    EXPECT_EQ(At(canvas.Bitmap(), 5, 30), clWhite);
    // What the canvas measures stays in its own pixels.
    EXPECT_EQ(canvas.Width(), 40);
}

// Endless drawing without a clear is not kept call by call: a new scale
// then resamples the picture, which is kept whatever was drawn.
TEST(CanvasScale, APictureTooLongToKeepIsResampledNotLost) {
    TCanvas canvas(16, 16);
    canvas.Pen.Color = clRed;
    for (int i = 0; i < 70000; ++i) {
        canvas.MoveTo(0, 8);
        canvas.LineTo(16, 8);
    }
    canvas.SetScale(2.0);
    EXPECT_EQ(canvas.Pixel(5, 8), clRed);
    EXPECT_EQ(canvas.Pixel(5, 7), clWhite);
    // A whole clear starts keeping again.
    canvas.Brush.Color = clWhite;
    canvas.FillRect(canvas.ClipRect());
    canvas.MoveTo(3, 0);
    canvas.LineTo(3, 16);
    canvas.SetScale(1.0);
    EXPECT_EQ(canvas.Pixel(3, 5), clRed);
    EXPECT_EQ(canvas.Pixel(5, 8), clWhite);
}

// A whole clear in the colour of the last one repaints only what was
// painted since; in another colour, everything. Either way the bitmap is
// then all of that colour.
TEST(CanvasScale, AWholeClearRepaintsWhatWasPaintedSince) {
    TCanvas canvas(50, 40, 2.0);
    ASSERT_EQ(canvas.Bitmap().Width(), 100);
    std::vector<TRect> changed;
    canvas.OnChange = [&](const TRect& r) { changed.push_back(r); };
    canvas.Pen.Color = clRed;
    canvas.MoveTo(5, 5);
    canvas.LineTo(20, 5);
    canvas.SetPixel(30, 30, clBlue);
    changed.clear();
    canvas.Brush.Color = clWhite;
    canvas.FillRect(canvas.ClipRect());
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], (TRect{10, 10, 62, 62})) << "the line's and the pixel's bounds";
    EXPECT_EQ(BitmapPixels(canvas.Bitmap(), clWhite), 100 * 80);
    changed.clear();
    canvas.Brush.Color = clYellow;
    canvas.FillRect(canvas.ClipRect());
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], (TRect{0, 0, 100, 80}));
    EXPECT_EQ(BitmapPixels(canvas.Bitmap(), clYellow), 100 * 80);
}

TEST(CanvasScale, ScalesAreBoundedAndTheBitmapCoversTheCanvas) {
    TCanvas canvas(101, 33);
    canvas.SetScale(1.5);
    EXPECT_EQ(canvas.Bitmap().Width(), 152);  // ceil(151.5)
    EXPECT_EQ(canvas.Bitmap().Height(), 50);  // ceil(49.5)
    canvas.SetScale(1000.0);
    EXPECT_EQ(canvas.Scale(), TCanvas::kMaxScale);
    canvas.SetScale(0.0);
    EXPECT_EQ(canvas.Scale(), TCanvas::kMinScale);
    EXPECT_GE(canvas.Bitmap().Width(), 1);
}

TEST(CanvasScale, ANewScaleIsReportedAsAWholeChange) {
    TCanvas canvas(10, 10);
    std::vector<TRect> changed;
    canvas.OnChange = [&](const TRect& r) { changed.push_back(r); };
    canvas.SetScale(2.0);
    canvas.SetScale(2.0);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], (TRect{0, 0, 20, 20}));
    canvas.SetPixel(3, 4, clRed);
    EXPECT_EQ(changed.back(), (TRect{6, 8, 8, 10})) << "a canvas pixel is a 2 x 2 block";
}

}  // namespace
