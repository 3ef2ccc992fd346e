// Every step's figure drawn at device scales from 0.35 to 3: it survives
// the scale. No fill leaks (reaches the bitmap's border, or covers far more
// than its share) and none vanishes: each colour's pixels, divided by the
// scale squared, stay near their number at scale 1. Pens and hatches cannot
// be thinner than a pixel, so at small scales thin lines take a larger
// share; the bounds allow for that and no more.

#include "form_main.h"
#include "lesson_steps.h"
#include "step_export.h"

#include "image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using TCounts = std::map<uint32_t, double>;

TCounts CountColours(const TBitmap& b) {
    TCounts counts;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x) ++counts[b.Row(y)[x]];
    return counts;
}

// The colours on the bitmap's outermost rows and columns.
std::map<uint32_t, int> BorderColours(const TBitmap& b) {
    std::map<uint32_t, int> border;
    for (int32_t x = 0; x < b.Width(); ++x) {
        ++border[b.Row(0)[x]];
        ++border[b.Row(b.Height() - 1)[x]];
    }
    for (int32_t y = 0; y < b.Height(); ++y) {
        ++border[b.Row(y)[0]];
        ++border[b.Row(y)[b.Width() - 1]];
    }
    return border;
}

class FigureScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = new TFormMain();
        form_->LayOutWithoutWindow(kExportWidth, kExportHeight);
    }
    void TearDown() override { delete form_; }
    TFormMain* form_ = nullptr;
};

TEST_F(FigureScaleTest, EveryStepSurvivesEveryScale) {
    const double scales[] = {0.35, 0.4, 0.5, 0.6, 0.75, 0.9, 1.25, 1.5, 2.0, 2.5, 3.0};
    TImage* image = form_->Image();
    for (int step = 0; step < kStepsPerPass; ++step) {
        if (step > 0) form_->ButtonNext->Click();
        image->SetScreenScale(1.0);
        const TCounts one = CountColours(image->Canvas().Bitmap());
        const std::map<uint32_t, int> oneBorder = BorderColours(image->Canvas().Bitmap());
        for (double s : scales) {
            image->SetScreenScale(s);
            const double painted = image->Canvas().Scale();
            const TBitmap& b = image->Canvas().Bitmap();
            const TCounts counts = CountColours(b);
            for (const auto& [pixel, n] : one) {
                const auto it = counts.find(pixel);
                const double ratio = (it == counts.end() ? 0.0 : it->second) / (painted * painted) / n;
                // Thin lines and hatch strokes stay a pixel wide below
                // scale 1, so their share grows as 1 / s; a leaking fill
                // would grow far more, a vanishing one shrink.
                // A line's share grows with its pen's rounding, and a dotted
                // line's twice over (its dots are pen squares).
                const double g = std::max(1.0, std::max(1.0, static_cast<double>(std::lround(painted))) / painted);
                const double most = 1.3 * g * g, least = 0.5;
                EXPECT_TRUE(ratio >= least && ratio <= most)
                    << "step " << step << " at scale " << s << " (painted at " << painted << "): colour " << std::hex
                    << pixel << std::dec << " has " << ratio << " times its share at scale 1";
            }
            for (const auto& [pixel, n] : BorderColours(b))
                EXPECT_TRUE(oneBorder.count(pixel))
                    << "step " << step << " at scale " << s << ": colour " << std::hex << pixel << std::dec
                    << " reaches the bitmap's border (" << n << " pixels)";
        }
    }
    image->SetScreenScale(1.0);
}

}  // namespace
