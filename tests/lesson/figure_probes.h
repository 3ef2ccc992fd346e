#pragma once
// Pixel probes for the figures of the scenes: colours at the vertices and
// along the lines, hatch counts in small boxes inside and just outside the
// filled shapes, and the extent of the dotted grey grids. All positions are
// surface pixels at the unit of 40 pixels that start-up sets.

#include "lesson_fixture.h"

#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

inline std::string Hex(TColor c) {
    std::ostringstream s;
    s << "0x" << std::hex << std::setw(6) << std::setfill('0') << c;
    return s.str();
}

// The pixel must have one of the colours: a vertex shared by lines of two
// colours, or the end pixel that a line leaves to the next one, may show
// either.
struct PixelCase {
    const char* what;
    int x, y;
    std::vector<TColor> colours;
};

// What a hatch leaves in a 16 x 16 box: nothing of its colour, its full
// pattern (2 pixels a row), or, under a later hatch of the other colour, at
// least half of it (the later one may paint over the crossing pixels).
enum class Hatch { None, Full, Under };

struct HatchCase {
    const char* what;
    TRect box;
    Hatch red, blue;
};

// Whether a box holds any pixel of label text (black): to tell on which side
// of its point a label stands.
struct InkCase {
    const char* what;
    TRect box;
    bool inked;
};

class FigureTest : public LessonTest {
protected:
    void ExpectPixels(const std::vector<PixelCase>& cases) const {
        for (const PixelCase& c : cases) {
            const TColor got = Pixel(c.x, c.y);
            bool ok = false;
            std::string wanted;
            for (TColor w : c.colours) {
                ok = ok || got == w;
                wanted += Hex(w) + " ";
            }
            EXPECT_TRUE(ok) << c.what << " at (" << c.x << ", " << c.y << "): " << Hex(got)
                            << ", expected one of " << wanted;
        }
    }

    // The boxes are chosen clear of lines, labels and grids, so every pixel
    // in them is white or a hatch pixel.
    void ExpectHatches(const std::vector<HatchCase>& cases) const {
        for (const HatchCase& c : cases) {
            SCOPED_TRACE(c.what);
            const int red = Count(clRed, c.box), blue = Count(clBlue, c.box);
            ExpectHatch(red, c.red, "red");
            ExpectHatch(blue, c.blue, "blue");
            EXPECT_EQ(Count(clWhite, c.box), 256 - red - blue) << "only hatch lines are painted";
        }
    }

    void ExpectInk(const std::vector<InkCase>& cases) const {
        for (const InkCase& c : cases)
            EXPECT_EQ(Count(clBlack, c.box) > 0, c.inked) << c.what;
    }

    // First and last row of grey in a pixel column, or (-1, -1).
    std::pair<int, int> GreyRows(int x, int yFrom, int yTo) const {
        std::pair<int, int> span{-1, -1};
        for (int y = yFrom; y <= yTo; ++y)
            if (Pixel(x, y) == clGray) {
                if (span.first < 0) span.first = y;
                span.second = y;
            }
        return span;
    }
    // First and last column of grey in a pixel row, or (-1, -1).
    std::pair<int, int> GreyColumns(int y, int xFrom, int xTo) const {
        std::pair<int, int> span{-1, -1};
        for (int x = xFrom; x <= xTo; ++x)
            if (Pixel(x, y) == clGray) {
                if (span.first < 0) span.first = x;
                span.second = x;
            }
        return span;
    }

private:
    static void ExpectHatch(int count, Hatch h, const char* colour) {
        switch (h) {
        case Hatch::None: EXPECT_EQ(count, 0) << colour; break;
        case Hatch::Full: EXPECT_EQ(count, kFullHatch16) << colour; break;
        case Hatch::Under:
            EXPECT_GE(count, kFullHatch16 / 2) << colour;
            EXPECT_LE(count, kFullHatch16) << colour;
            break;
        }
    }
};

// A dotted grid line ends within this many pixels of its nominal end: the
// dot pattern and the end pixel that a line leaves out.
constexpr int kDotSlack = 2;
