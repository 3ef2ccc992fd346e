// Text placement by alignment letters and labels beside points, checked by
// where the canvas was asked to put the text.

#include "surface_fixture.h"

#include <limits>

namespace {

class LabelTest : public SurfaceTest {
protected:
    LabelTest() {
        image->SetOrigin(150, 150);
        // The centring rule is about odd measures, so prefer a text whose
        // width is odd.
        for (const char* candidate : {"A", "Ab", "W", "Q", "AB", "ABC", "Wg"}) {
            text = candidate;
            if (canvas().TextWidth(text) % 2 == 1) break;
        }
        w = canvas().TextWidth(text);
        h = canvas().TextHeight(text);
    }

    // The top-left corner the last TextOut was given.
    TPoint LastTextCorner() const {
        EXPECT_FALSE(log.calls.empty());
        if (log.calls.empty()) return {};
        const TCanvasCall& call = log.calls.back();
        EXPECT_EQ(call.kind, TCanvasCall::TextOut);
        EXPECT_EQ(call.text, text);
        return {call.X, call.Y};
    }

    std::string text;
    int32_t w = 0, h = 0;
    // World (1, 1) is the pixel (210, 90).
    const int32_t sx = 210, sy = 90;
};

TEST_F(LabelTest, TheOffsetChoosesTheCornerNearestThePoint) {
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    struct Case {
        const char* name;
        int32_t dx, dy;
        TPoint corner;
    };
    const Case cases[] = {
        {"upper left: bottom-right corner 2 left, 2 up", -2, 2, {sx - 2 - w, sy - 2 - h}},
        {"lower right: top-left corner 2 right, 2 down", 2, -2, {sx + 2, sy + 2}},
        {"left: right edge 2 left, centred", -2, 0, {sx - 2 - w, sy - h / 2}},
        {"centred both ways", 0, 0, {sx - w / 2, sy - h / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->LabelPt({1, 1}, c.dx, c.dy, text);
        EXPECT_EQ(LastTextCorner(), c.corner);
    }
    if (w % 2 == 1) {
        // A text 2k + 1 pixels wide begins k pixels left of the point.
        image->LabelXY(0, 0, 1, 1, text);
        EXPECT_EQ(LastTextCorner().X, sx - (w - 1) / 2);
    }
}

TEST_F(LabelTest, AlignmentLettersIgnoreCaseAndCentreOnAnyOther) {
    struct Case {
        char h, v;
        TPoint corner;
    };
    const Case cases[] = {
        {'l', 't', {sx + 3, sy - 4}}, {'L', 'T', {sx + 3, sy - 4}},
        {'r', 'b', {sx - w + 3, sy - h - 4}}, {'X', 'Z', {sx - w / 2 + 3, sy - h / 2 - 4}},
        {'C', 'C', {sx - w / 2 + 3, sy - h / 2 - 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << c.v);
        image->TextAligned(c.h, c.v, 1, 1, 3, 4, text);
        EXPECT_EQ(LastTextCorner(), c.corner);
    }
}

TEST_F(LabelTest, PixelOverflowRaisesBeforeAnyText) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(Raised([&] { image->TextAligned('L', 'T', 1, 1, kMax, 0, text); }),
              MessageOf<EIntOverflow>());
    EXPECT_EQ(Raised([&] { image->TextAligned('L', 'T', 1, 1, 0, -kMax, text); }),
              MessageOf<EIntOverflow>());
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
