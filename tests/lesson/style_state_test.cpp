// The pen, brush and font that each step finds on entry. No scene resets a
// style, so each one finds what the drawing before it left, on into the next
// pass through the script.

#include "lesson_fixture.h"
#include "lesson_steps.h"

#include <iterator>
#include <ostream>

namespace {

struct Styles {
    TColor penColor;
    int32_t penWidth;
    TPenStyle penStyle;
    TColor brushColor;
    TBrushStyle brushStyle;
    TFontStyles fontStyle;
    int32_t fontSize;
    TColor fontColor;
    bool operator==(const Styles&) const = default;
};

void PrintTo(const Styles& s, std::ostream* os) {
    *os << std::hex << "pen " << s.penColor << std::dec << " w" << s.penWidth << " s" << s.penStyle
        << ", brush " << std::hex << s.brushColor << std::dec << " s" << s.brushStyle << ", font"
        << (s.fontStyle.Contains(fsBold) ? " bold" : "") << " " << s.fontSize << "pt " << std::hex
        << s.fontColor << std::dec;
}

Styles StylesOf(const TCanvas& c) {
    return {c.Pen.Color, c.Pen.Width, c.Pen.Style, c.Brush.Color, c.Brush.Style, c.Font.Style,
            c.Font.Size, c.Font.Color};
}

struct Entry {
    const char* step;
    Styles styles;
};

// The state on entry of each step that a click shows, from the first click
// after start-up through two passes.
const Entry kEntries[] = {
    {"pass 1, scene 1", {clBlue, 2, psSolid, clWhite, bsSolid, fsBold, 12, clWindowText}},
    {"pass 1, scene 2", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 12, clWindowText}},
    {"pass 1, scene 3", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 12, clWindowText}},
    {"pass 1, scene 4", {clRed, 3, psSolid, clBlue, bsBDiagonal, fsBold, 12, clWindowText}},
    {"pass 1, scene 5", {clRed, 3, psSolid, clBlue, bsBDiagonal, fsBold, 12, clWindowText}},
    {"pass 1, scene 6", {clRed, 3, psSolid, clBlue, bsBDiagonal, fsBold, 12, clWindowText}},
    {"pass 1, scene 7", {clRed, 3, psSolid, clRed, bsFDiagonal, fsBold, 12, clBlack}},
    {"pass 1, scene 8", {clRed, 3, psSolid, clRed, bsFDiagonal, fsBold, 14, clBlack}},
    {"pass 1, scene 9", {clBlue, 2, psSolid, clRed, bsFDiagonal, fsBold, 14, clBlack}},
    {"pass 1, scene 10", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 1, closing", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 0", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 1", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 2", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 3", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 4", {clRed, 3, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 5", {clRed, 3, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 6", {clRed, 3, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 7", {clRed, 3, psSolid, clRed, bsFDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 8", {clRed, 3, psSolid, clRed, bsFDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 9", {clBlue, 2, psSolid, clRed, bsFDiagonal, fsBold, 14, clBlack}},
    {"pass 2, scene 10", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
    {"pass 2, closing", {clBlue, 2, psSolid, clBlue, bsBDiagonal, fsBold, 14, clBlack}},
};
static_assert(std::size(kEntries) == 2 * kStepsPerPass - 1, "every step of two passes but scene 0 at start-up");

using StyleStateTest = LessonTest;

// Scene 0 at start-up finds the surface as it was made (black 1-px pen,
// white solid brush, plain 12-point font); it runs inside the first resize,
// before anything can look, and its labels show that state (see the label
// sizes in the script tests). Every later entry is read here before the
// click that runs the step.
TEST_F(StyleStateTest, EveryStepFindsWhatThePreviousDrawingLeft) {
    for (const Entry& e : kEntries) {
        EXPECT_EQ(StylesOf(Canvas()), e.styles) << "on entry of " << e.step;
        ClickNext();
    }
}

}  // namespace
