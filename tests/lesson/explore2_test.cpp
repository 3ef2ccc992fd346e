// The second problem's exploration: the unit moved by its track bar, the
// rectangle fixed on the screen, and the numbers against the rectangle's
// own arithmetic (BC is 2 and CD 4.7 world units).
#include "qt_backend.h"
#include "application.h"
#include "canvas.h"
#include "explore_texts.h"
#include "figure_facts.h"
#include "form_explore2.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class Explore2Test : public ::testing::Test {
protected:
    void SetUp() override {
        Application()->SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
        form = new TFormExplore2();
        form->Show();
        QApplication::processEvents();
        ASSERT_NE(form->Image(), nullptr);
    }
    void TearDown() override {
        delete form;
        QApplication::processEvents();
        EXPECT_TRUE(errors.empty()) << "first error shown: " << errors.front();
        Application()->SetErrorDisplay(nullptr);
    }
    TFormExplore2* form = nullptr;
    std::vector<std::string> errors;
};

TEST_F(Explore2Test, EveryUnitShowsBCCDAndTheAreaAndTurnsWhereBCIsOne) {
    TTrackBar& bar = *form->TrackBarUnit;
    EXPECT_EQ(bar.Min(), 1);
    EXPECT_EQ(bar.Max(), 32) << "from a quarter of a world unit to eight";
    // A corner of the rectangle keeps its pixel whatever the unit: the
    // label of A is drawn at one place.
    for (int32_t p = bar.Min(); p <= bar.Max(); ++p) {
        bar.Moved(p);
        SCOPED_TRACE(p);
        const double k = p / 4.0;
        const double bc = 2 / k, cd = 4.7 / k, area = bc * cd;
        const char* larger = FormatValue(area) == FormatValue(cd) ? texts::kExplore2Equal
                             : area > cd                          ? texts::kExplore2AreaLarger
                                                                  : texts::kExplore2LengthLarger;
        EXPECT_EQ(form->PanelHint->Caption(),
                  FillIn(Translate(texts::kExplore2Numbers),
                         {FormatValue(k), FormatValue(bc), FormatValue(cd), FormatValue(area)}) +
                      Translate(larger));
        // The comparison turns where BC measures one unit (k = 2).
        const char* expected = p < 8    ? texts::kExplore2AreaLarger
                               : p == 8 ? texts::kExplore2Equal
                                        : texts::kExplore2LengthLarger;
        EXPECT_EQ(larger, expected) << "at position " << p;
    }
}

TEST_F(Explore2Test, TheRectangleStaysWhileTheGridFollowsTheUnit) {
    TTrackBar& bar = *form->TrackBarUnit;
    const TCanvas& canvas = form->Image()->Canvas();
    // Inside the rectangle, away from its hatch and grid: a pixel of CD (red)
    // at the rectangle's right edge stays red at every unit.
    const TPoint onCD{200 + 4 * 40, 380 - 3 * 40};
    bar.Moved(1);
    const TBitmap fine = canvas.Bitmap();
    EXPECT_EQ(canvas.Pixel(onCD.X, onCD.Y), clRed);
    bar.Moved(32);
    EXPECT_EQ(canvas.Pixel(onCD.X, onCD.Y), clRed);
    EXPECT_NE(canvas.Bitmap(), fine) << "the grid and the ticks follow the unit";
    bar.Moved(1);
    EXPECT_EQ(canvas.Bitmap(), fine) << "each unit draws the figure again from nothing";
}

}  // namespace
