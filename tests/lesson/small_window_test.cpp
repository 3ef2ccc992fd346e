// Small windows and projectors: the current problem's figure stays visible
// whole, painted smaller to fit, with the mouse mapped back to canvas
// pixels; the buttons stay reachable; the focused button shows it.

#include "qt_backend.h"
#include "lesson_fixture.h"

#include "figure_extent.h"
#include "lesson_steps.h"
#include "qt_convert.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

namespace {

QImage Shown(const TControl* c) { return QtWidget(c)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST_F(LessonTest, AtFullSizeTheBitmapIsShownOneToOne) {
    const TMyImage* image = form->Image();
    EXPECT_GE(image->Width(), kFigureExtent.X);
    EXPECT_GE(image->Height(), kFigureExtent.Y);
    EXPECT_EQ(image->DisplayScale(), 1.0);
    EXPECT_EQ(image->BitmapPixelAt(37, 51), Point(37, 51));
    // What the control shows is the bitmap itself.
    EXPECT_EQ(Shown(image).copy(0, 0, Canvas().Width(), Canvas().Height()), QtImageView(Canvas().Bitmap()));
}

// The scale at which a control of this size shows a problem's extent whole.
double FitOf(const TControl* c, TPoint extent) {
    return std::min({1.0, double(c->Width()) / extent.X, double(c->Height()) / extent.Y});
}

TEST_F(LessonTest, AWindowTooSmallForTheFigureShowsTheProblemsFigureWholePaintedAtItsFit) {
    const TBitmap drawn = Snapshot();
    form->SetWindowState(wsNormal);
    Settle();
    const TMyImage* image = form->Image();
    ASSERT_LT(image->Width(), kFigureExtent.X);
    // Not the whole canvas, nor the script's widest figure: the current
    // problem's figure is fitted, and a problem's scenes keep one scale.
    const double scale = FitOf(image, FigureExtentOfStep(0));
    ASSERT_GE(scale, kLeastFigureScale) << "a window this small shows the picture resampled";
    ASSERT_LT(scale, 1.0);
    EXPECT_DOUBLE_EQ(image->DisplayScale(), scale);
    EXPECT_GT(scale, std::min(double(image->Width()) / Canvas().Width(), double(image->Height()) / Canvas().Height()));
    // The canvas keeps its size and paints its bitmap again at the fit, and
    // the control shows that bitmap one pixel per screen pixel, unfiltered,
    // as far as the control reaches: the problem's extent lies on it whole.
    EXPECT_EQ(Canvas().Width(), drawn.Width());
    EXPECT_EQ(Canvas().Height(), drawn.Height());
    const TBitmap fitted = Snapshot();
    EXPECT_EQ(fitted.Width(), static_cast<int32_t>(std::ceil(Canvas().Width() * scale)));
    EXPECT_EQ(fitted.Height(), static_cast<int32_t>(std::ceil(Canvas().Height() * scale)));
    EXPECT_LE(FigureExtentOfStep(0).X * scale, image->Width() + 1e-9);
    EXPECT_LE(FigureExtentOfStep(0).Y * scale, image->Height() + 1e-9);
    const QImage shown = Shown(image);
    const int w = std::min(fitted.Width(), image->Width()), h = std::min(fitted.Height(), image->Height());
    EXPECT_EQ(shown.copy(0, 0, w, h), QtImageView(fitted).copy(0, 0, w, h));

    // Scene 0's red outline of ABHG runs along the left of the rectangle from
    // (150 - 80, 30) down to (70, 150): the fitted picture shows it in its
    // own red around the scaled position of its middle.
    int red = 0;
    const int cx = static_cast<int>(70 * scale), cy = static_cast<int>(90 * scale);
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            if (shown.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
    EXPECT_GT(red, 0);

    // A Ctrl-drag moves the view by the bitmap pixels under the mouse.
    const TPoint from = image->BitmapPixelAt(100, 100), to = image->BitmapPixelAt(160, 100);
    EXPECT_EQ(from, Point(static_cast<int32_t>(std::floor(100 / scale)), static_cast<int32_t>(std::floor(100 / scale))));
    Press(100, 100);
    Move(160, 100);  // the first move recentres on the record, then shifts
    const TPoint origin = Origin();
    Move(100, 100);
    Release(100, 100);
    EXPECT_EQ(Origin().X - origin.X, from.X - to.X);
    EXPECT_EQ(Origin().Y, origin.Y);

    // Every later step is shown at its problem's fit, painted at it.
    for (int32_t step = 1; step < kStepsPerPass; ++step) {
        ClickNext();
        const double fit = FitOf(image, FigureExtentOfStep(step));
        EXPECT_DOUBLE_EQ(image->DisplayScale(), fit) << "step " << step;
        EXPECT_DOUBLE_EQ(Canvas().Scale(), std::max(fit, kLeastFigureScale)) << "step " << step;
    }
}

// Upright windows take the layout for small screens, where the surface
// spans the window's width: each problem's figure is shown at its own fit,
// and problem 1's spans at least two thirds of the width. (A window cannot
// be narrower than its least width, which a phone's screen is.)
TEST_F(LessonTest, UprightWindowsShowEachProblemsFigureAsLargeAsTheirWidthAllows) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{"a screen held upright", 800, 1280}, {"a phone's height, at the least width", 390, 844}};
    for (const Case& c : cases) {
        Reopen();
        form->SetWindowState(wsNormal);
        Settle();
        QtWidget(form)->resize(c.width, c.height);
        Settle();
        const TMyImage* image = form->Image();
        const int width = QtWidget(form)->width();
        EXPECT_GE(image->Width(), width - 2) << c.name << ": the surface spans the width";
        for (int32_t step = 0; step < kStepsPerPass; ++step) {
            if (step) ClickNext();
            const double fit = FitOf(image, FigureExtentOfStep(step));
            EXPECT_DOUBLE_EQ(image->DisplayScale(), fit) << c.name << ", step " << step;
            EXPECT_DOUBLE_EQ(Canvas().Scale(), std::max(fit, kLeastFigureScale)) << c.name << ", step " << step;
        }
        EXPECT_GE(FigureExtentOfStep(0).X * FitOf(image, FigureExtentOfStep(0)), 2.0 / 3 * width) << c.name;
    }
}

TEST_F(LessonTest, TheSmallestWindowKeepsBothButtonsAndPanelsInReach) {
    QWidget* window = QtWidget(form);
    form->SetWindowState(wsNormal);
    Settle();
    window->resize(1, 1);
    Settle();
    EXPECT_EQ(window->size(), window->minimumSize());
    EXPECT_GT(window->width(), 109);
    const TButton* buttons[] = {form->ButtonNext, form->ButtonClose};
    for (const TButton* b : buttons) {
        const TPoint p = b->PositionIn(form);
        EXPECT_GE(p.X, 0);
        EXPECT_LE(p.X + b->Width(), window->width());
        EXPECT_LE(p.Y + b->Height(), window->height());
    }
    // "次へ" stays above the panel that holds "終了".
    EXPECT_LE(form->ButtonNext->PositionIn(form).Y + form->ButtonNext->Height(), form->PanelClose->PositionIn(form).Y);
    EXPECT_EQ(form->PanelToi->Height(), 41);
    EXPECT_EQ(form->PanelHint->Height(), 41);
    EXPECT_GT(form->PanelToi->Width(), 300);
}

TEST_F(LessonTest, TheFocusedButtonShowsARingInTheHighlightColour) {
    ASSERT_TRUE(form->ButtonNext->Focused());
    const QImage focused = Shown(form->ButtonNext);
    const QColor highlight = QtWidget(form->ButtonNext)->palette().color(QPalette::Highlight);
    EXPECT_EQ(focused.pixelColor(3, 12), highlight);
    EXPECT_EQ(focused.pixelColor(37, 3), highlight);
    QtWidget(form->ButtonClose)->setFocus();
    Settle();
    const QImage unfocused = Shown(form->ButtonNext);
    EXPECT_NE(unfocused.pixelColor(3, 12), highlight);
}

}  // namespace
