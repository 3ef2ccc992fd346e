// The handout's pages: what the lesson hands the writer for each step of one
// pass, recorded by a writer that keeps it instead of laying out a file.

#include "handout_export.h"
#include "lesson_fixture.h"
#include "lesson_texts.h"
#include "step_export.h"

#include <iterator>
#include <memory>

namespace {

struct Page {
    int32_t pixelWidth = 0;
    std::vector<std::string> lines;
    std::vector<TFont> fonts;
    std::vector<TBitmap> figures;
    std::string footerLeft, footerRight;
};

class RecordingHandout : public THandoutWriter {
public:
    void BeginPage(int32_t pixelWidth) override {
        pages.emplace_back();
        pages.back().pixelWidth = pixelWidth;
    }
    void TextLine(const std::string& text, const TFont& font) override {
        pages.back().lines.push_back(text);
        pages.back().fonts.push_back(font);
    }
    void Figure(const TBitmap& bitmap) override { pages.back().figures.push_back(bitmap); }
    void Footer(const std::string& left, const std::string& right, const TFont&) override {
        pages.back().footerLeft = left;
        pages.back().footerRight = right;
    }
    void Finish() override { ++finished; }

    std::vector<Page> pages;
    int finished = 0;
};

// The question and the hint after each step of a pass, from start-up on.
struct Step {
    const char* question;
    const char* hint;
};
const Step kPass[] = {
    {texts::kProblem1, ""},
    {texts::kProblem1, texts::kHint1},
    {texts::kProblem1, texts::kConclusion1},
    {texts::kProblem2, ""},
    {texts::kProblem2, texts::kImpossible2},
    {texts::kProblem2, texts::kRevised2},
    {texts::kProblem2, texts::kAnswer2},
    {texts::kProblem3, ""},
    {texts::kProblem3, texts::kHint3},
    {texts::kProblem3, texts::kCaseLarge3},
    {texts::kProblem3, texts::kCaseSmall3},
    {texts::kProblem3, texts::kClosing},
};
static_assert(std::size(kPass) == kStepsPerPass, "a question and a hint for every step of the script");

class HandoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application()->SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
        // A form that is never shown, as the export makes it.
        form = std::make_unique<TFormMain>();
        WriteHandout(*form, writer);
    }
    void TearDown() override {
        EXPECT_TRUE(errors.empty()) << "first error shown: " << errors.front();
        Application()->SetErrorDisplay(nullptr);
    }

    std::unique_ptr<TFormMain> form;
    RecordingHandout writer;
    std::vector<std::string> errors;
};

TEST_F(HandoutTest, OnePagePerStepWithItsQuestionHintAndFooter) {
    ASSERT_EQ(writer.pages.size(), static_cast<size_t>(kStepsPerPass));
    EXPECT_EQ(writer.finished, 1);
    for (int step = 0; step < kStepsPerPass; ++step) {
        SCOPED_TRACE(testing::Message() << "page " << step + 1);
        const Page& page = writer.pages[step];
        EXPECT_EQ(page.lines, (std::vector<std::string>{kPass[step].question, kPass[step].hint}));
        // The page is measured in the figure's pixels, painted at the
        // handout's scale: the panels' 24-pixel captions come at that scale.
        for (const TFont& font : page.fonts) {
            EXPECT_EQ(font.Name, "ＭＳ Ｐ明朝");
            EXPECT_EQ(font.PixelHeight(), 24 * kHandoutScale);
        }
        ASSERT_EQ(page.figures.size(), 1u);
        EXPECT_EQ(page.pixelWidth, page.figures[0].Width()) << "the figure spans the page's width";
        const TCanvas& canvas = form->Image()->Canvas();
        EXPECT_EQ(page.figures[0].Width(), canvas.Width() * kHandoutScale);
        EXPECT_EQ(page.figures[0].Height(), canvas.Height() * kHandoutScale);
        EXPECT_EQ(page.footerLeft, "「Kelvaro」プログラムのための予備知識");
        EXPECT_EQ(page.footerRight, "ステップ " + std::to_string(step + 1) + " / " + std::to_string(kStepsPerPass));
    }
    // The lesson stands at its closing step, ready to start again.
    EXPECT_EQ(form->ButtonNext->Tag, 0);
}

TEST_F(HandoutTest, EachPageShowsTheFigureOfItsOwnStep) {
    ASSERT_EQ(writer.pages.size(), static_cast<size_t>(kStepsPerPass));
    auto figure = [&](int step) -> const TBitmap& { return writer.pages[step].figures.at(0); };
    // Scene 0 is the first figure the surface shows after the first layout,
    // on a screen of the handout's scale.
    TFormMain fresh;
    fresh.WindowScaleChanged(kHandoutScale);
    fresh.LayOutWithoutWindow(kExportWidth, kExportHeight);
    EXPECT_EQ(figure(0), fresh.Image()->Canvas().Bitmap());
    // Scene 4 redraws scene 3, and the closing step draws nothing; every
    // other step adds to the figure.
    for (int step = 1; step < kStepsPerPass; ++step) {
        SCOPED_TRACE(testing::Message() << "page " << step + 1);
        const bool same = step == 4 || step == kClosingStep;
        EXPECT_EQ(figure(step) == figure(step - 1), same);
    }
}

}  // namespace
