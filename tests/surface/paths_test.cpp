// Lines, outlines and fills in world coordinates, checked through the canvas
// call log and the pixels they leave.

#include "surface_fixture.h"

namespace {

// World coordinates go into the drawing methods, and the tests read back the canvas call log, the
// pen position or single pixels. PenCall builds the log entry expected for a pen movement, with
// neutral values in the fields that only fills and texts use. Two fixtures prepare scenes with
// lines crossing a shape, so that a fill has something to stop at or run over. FillPolygon is
// followed through its sequence of outline in a temporary colour, border fill up to that colour,
// and outline in the pen's own colour.
TCanvasCall PenCall(TCanvasCall::Kind kind, int32_t x, int32_t y) {
    return TCanvasCall{kind, x, y, 0, fsSurface, ""};
}

TEST_F(SurfaceTest, LineXYDrawsBetweenThePixelsAndLeavesThePenAtTheEnd) {
    image->SetOrigin(150, 150);
    image->LineXY(0, 0, 1, 1);
    EXPECT_EQ(Segments(log), (std::vector<Segment>{{{150, 150}, {210, 90}}}));
    EXPECT_EQ(canvas().PenPos(), Point(210, 90));
}

// Starting at the last point closes the shape without an extra line: three points give one MoveTo
// and three LineTo calls.
TEST_F(SurfaceTest, PolygonStartsAtTheLastPointAndEndsThere) {
    image->SetOrigin(150, 150);
    const TRealPoint a{0, 0}, b{2, 0}, c{1, 1};
    image->Polygon({a, b, c});
    const std::vector<TCanvasCall> expected = {
        PenCall(TCanvasCall::MoveTo, 210, 90),
        PenCall(TCanvasCall::LineTo, 150, 150),
        PenCall(TCanvasCall::LineTo, 270, 150),
        PenCall(TCanvasCall::LineTo, 210, 90),
    };
    EXPECT_EQ(log.calls, expected);
}

TEST_F(SurfaceTest, PolylineIsOpenAndOnePointOnlyMovesThePen) {
    image->SetOrigin(150, 150);
    image->Polyline({{0, 0}, {1, 0}, {1, 1}});
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[2].kind, TCanvasCall::LineTo);
    EXPECT_EQ(Point(log.calls[2].X, log.calls[2].Y), Point(210, 90));

    // Emptied so that the count and index below refer to the second polyline alone.
    log.calls.clear();
    image->Polyline({{-1, 2}});
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].kind, TCanvasCall::MoveTo);
    EXPECT_EQ(canvas().PenPos(), Point(90, 30));
}

TEST_F(SurfaceTest, EmptyPointListsRaiseTheRangeErrorAndDrawNothing) {
    const std::vector<TRealPoint> none;
    EXPECT_EQ(Raised([&] { image->Polyline(none); }), MessageOf<ERangeError>());
    EXPECT_EQ(Raised([&] { image->Polygon(none); }), MessageOf<ERangeError>());
    EXPECT_TRUE(log.calls.empty());
}

// The triangle A(0,0) B(4,0) C(0,4) at origin (100, 400), unit 60, with a
// black vertical and a red horizontal line across it:
//
//   C        outline pixels: x = 100, y = 400 and y = x + 60
//   |\       black line:     x = 130
//   | \      red line:       y = 340
//  -+--\--
//   |   \.
//   A----B
class FillPolygonTest : public SurfaceTest {
protected:
    // The lines land on x = 100 + 30 = 130 and y = 400 - 60 = 340 and reach past the triangle on
    // both ends. The red one is drawn second and so owns the pixel where they cross. The pen stays
    // red, and the log is emptied last because tests address its entries by index.
    FillPolygonTest() {
        image->SetOrigin(100, 400);
        image->SetPenColor(clBlack);
        image->LineXY(0.5, -1, 0.5, 5);
        image->SetPenColor(clRed);
        image->LineXY(-1, 1, 5, 1);
        image->SetBrushColor(clRed);
        image->SetBrushStyle(bsFDiagonal);
        log.calls.clear();
    }

    // Strictly inside: pixels on the outline are excluded. The slanted side runs from (100, 160)
    // to (340, 400), hence y = x + 60.
    static bool Inside(int32_t x, int32_t y) { return x > 100 && y < 400 && y > x + 60; }
    static bool OnOutline(int32_t x, int32_t y) {
        return (x == 100 && y >= 160 && y <= 400) || (y == 400 && x >= 100 && x <= 340) ||
               (y == x + 60 && x >= 100 && x <= 340);
    }
    // Hatch lines run down to the right, where x - y is constant, and repeat every 8 pixels. The
    // remainder is also 0 for negative multiples, as for (120, 360) with -240.
    static bool OnHatch(int32_t x, int32_t y) { return (x - y) % 8 == 0; }

    const std::vector<TRealPoint> triangle{{0, 0}, {4, 0}, {0, 4}};
};

TEST_F(FillPolygonTest, HatchesAcrossCrossingLinesAndOutlinesInThePenColour) {
    image->FillPolygon(triangle);

    EXPECT_EQ(canvas().Pen.Color, clRed);
    // The first index tells left from right of the black line, the second above from below the red
    // one.
    int wrong = 0, hatched[2][2] = {};
    for (int32_t y = 0; y < canvas().Height(); ++y) {
        for (int32_t x = 0; x < canvas().Width(); ++x) {
            const TColor got = canvas().Pixel(x, y);
            // 0x0000FC is clRed ^ 3, the colour of the first outline. The second outline has to
            // cover every pixel of it.
            ASSERT_NE(got, 0x0000FC) << "temporary outline colour at " << x << "," << y;
            // Stays -1 for pixels outside the triangle, which are not compared.
            TColor want = -1;
            if (OnOutline(x, y)) {
                want = clRed;
            } else if (Inside(x, y)) {
                if (OnHatch(x, y)) {
                    want = clRed;
                    // Pixels on the two lines belong to none of the four parts, so they are left
                    // out of the counts.
                    if (x != 130 && y != 340) ++hatched[x < 130][y < 340];
                } else {
                    // Between the hatch lines the old picture must show through. The red row is
                    // tested first because it was drawn over the black column.
                    want = y == 340 ? clRed : x == 130 ? clBlack : clWhite;
                }
            }
            // Every mismatch is counted, but only the first five are reported.
            if (want != -1 && got != want && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << got << ", want " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Hatch lines in all four parts that the two lines cut the triangle into.
    for (auto& row : hatched)
        for (int count : row) EXPECT_GT(count, 0);
}

TEST_F(FillPolygonTest, IssuesOutlineFillOutlineWithTheSeedAtTheVertexMean) {
    image->FillPolygon(triangle);
    // Four calls for the outline, one fill, and four for the outline again.
    ASSERT_EQ(log.calls.size(), 9u);
    const TCanvasCall& fill = log.calls[4];
    EXPECT_EQ(fill.kind, TCanvasCall::FloodFill);
    // The mean of 0, 4 and 0 is 4/3 on both axes, which is pixel (180, 320).
    EXPECT_EQ(Point(fill.X, fill.Y), Pixel(4.0 / 3, 4.0 / 3));
    EXPECT_EQ(fill.color, clRed ^ 3);
    EXPECT_EQ(fill.fillStyle, fsBorder);
    const std::vector<TCanvasCall> first(log.calls.begin(), log.calls.begin() + 4);
    const std::vector<TCanvasCall> second(log.calls.begin() + 5, log.calls.end());
    EXPECT_EQ(first, second);
}

TEST_F(SurfaceTest, FillPolygonOnOnePixelRowFillsNothing) {
    image->SetOrigin(100, 400);
    image->SetBrushStyle(bsSolid);
    image->SetBrushColor(clRed);
    // The vertex mean (4/3, 0) lies on the outline itself, at pixel (180, 400), so the fill starts
    // on its own border colour and must not leak into the rows above and below.
    image->FillPolygon({{0, 0}, {1, 0}, {3, 0}});
    for (int32_t x = 90; x <= 300; ++x) {
        EXPECT_EQ(canvas().Pixel(x, 399), clWhite) << x;
        EXPECT_EQ(canvas().Pixel(x, 401), clWhite) << x;
    }
    EXPECT_EQ(canvas().Pixel(200, 400), clBlack);
}

// A system colour is painted as its desktop value; the temporary outline
// must differ from that value, or the fill would stop at every line of it.
TEST_F(FillPolygonTest, SystemPenColourGetsADistinctTemporaryOutline) {
    image->SetPenColor(clWindowText);  // painted black, like the crossing line
    image->FillPolygon(triangle);
    EXPECT_EQ(canvas().Pen.Color, clWindowText);
    const TCanvasCall& fill = log.calls[4];
    EXPECT_EQ(fill.color, clBlack ^ 3);
    // Hatch on both sides of the black line at x = 130.
    EXPECT_EQ(canvas().Pixel(120, 360), clRed);
    EXPECT_EQ(canvas().Pixel(136, 376), clRed);
}

// A failing fill still hands the caller's pen colour back.
TEST_F(FillPolygonTest, FailureRestoresThePenColour) {
    struct Case {
        const char* name;
        std::vector<TRealPoint> points;
    };
    // 60 * 1e9 = 6e10 is too large for an Integer but fits 64 bits, hence the range error. It
    // comes while the first outline is being drawn, when the pen already has its temporary colour.
    const Case cases[] = {
        {"empty list", {}},
        {"vertex beyond the Integer range", {{0, 0}, {1e9, 0}, {0, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetPenColor(clBlue);
        EXPECT_EQ(Raised([&] { image->FillPolygon(c.points); }), MessageOf<ERangeError>());
        EXPECT_EQ(canvas().Pen.Color, clBlue);
        for (const TCanvasCall& call : log.calls) EXPECT_NE(call.kind, TCanvasCall::FloodFill);
    }
}

// A black square outline with a blue line across it, at origin (100, 400):
//
//       |
//   +---+---+
//   |   |   |    the square spans pixels 100..340, the blue line is x = 220
//   +---+---+
//       |
class FloodFillTest : public SurfaceTest {
protected:
    // The square is drawn after the blue line, so its outline is black without a gap even where
    // the two cross at x = 220.
    FloodFillTest() {
        image->SetOrigin(100, 400);
        image->SetPenColor(clBlue);
        image->LineXY(2, -1, 2, 5);
        image->SetPenColor(clBlack);
        image->Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        image->SetBrushColor(clGreen);
        image->SetBrushStyle(bsSolid);
    }
};

// The seed falls on the white pixel (160, 340). The blue line ends the fill there, so the right
// half stays white.
TEST_F(FloodFillTest, SurfaceModeFillsOnlyTheSeedsColour) {
    image->FloodFillXY(1, 1, fsSurface);
    EXPECT_EQ(canvas().Pixel(150, 300), clGreen);
    EXPECT_EQ(canvas().Pixel(220, 300), clBlue);
    EXPECT_EQ(canvas().Pixel(300, 300), clWhite);
    EXPECT_EQ(canvas().Pixel(50, 300), clWhite);
}

TEST_F(FloodFillTest, BorderModeRunsOverOtherColoursUpToThePenColour) {
    image->SetPenColor(clBlack);
    image->FloodFillXY(1, 1, fsBorder);
    EXPECT_EQ(canvas().Pixel(150, 300), clGreen);
    EXPECT_EQ(canvas().Pixel(220, 300), clGreen);
    EXPECT_EQ(canvas().Pixel(300, 300), clGreen);
    EXPECT_EQ(canvas().Pixel(100, 300), clBlack);
    EXPECT_EQ(canvas().Pixel(50, 300), clWhite);
    // This part of the blue line is below the square, which shows that the fill did not leave it.
    EXPECT_EQ(canvas().Pixel(220, 430), clBlue);
}

TEST_F(FloodFillTest, SeedOutsideTheBitmapChangesNothing) {
    // The seed maps to x = 100 - 300 = -200, left of the bitmap.
    for (TFillStyle mode : {fsSurface, fsBorder}) {
        EXPECT_NO_THROW(image->FloodFillXY(-5, 1, mode));
        EXPECT_EQ(canvas().Pixel(0, 300), clWhite);
        EXPECT_EQ(canvas().Pixel(150, 300), clWhite);
    }
}

}  // namespace
