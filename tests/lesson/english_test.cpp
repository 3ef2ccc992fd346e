// The lesson in English: every text it shows has its English; and the whole
// lesson plays in English, and in every other language of the table, with
// every caption whole and every button's caption within its button, in the
// maximised window, on a 1024 x 768 projector and on a phone held upright.
#include "lesson_fixture.h"
#include "lesson_language.h"
#include "lesson_steps.h"
#include "lesson_texts.h"
#include "panel.h"
#include "text_rasterizer.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Every text of the lesson that a learner reads or hears.
std::vector<std::string> LessonTexts() {
    std::vector<std::string> all = {
        "「Kelvaro」プログラムのための予備知識", "次へ", "終了",
        texts::kProblem1, texts::kHint1, texts::kConclusion1, texts::kProblem2, texts::kImpossible2,
        texts::kRevised2, texts::kAnswer2, texts::kProblem3, texts::kHint3, texts::kCaseLarge3,
        texts::kCaseSmall3, texts::kClosing, texts::kFigureName, "ステップ %1 / %2",
        "学習は終わりました。", "もう一度",
    };
    for (const TScene& scene : kScenes) {
        all.push_back(scene.FigureTitle);
        all.push_back(scene.FigureDescription);
    }
    return all;
}

bool HasJapanese(const std::string& s) {
    // Any character of three UTF-8 bytes in the kana, kanji or full-width
    // forms (the full-width space, which places a text, is not one).
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char a = s[i], b = s[i + 1], c = s[i + 2];
        if ((a & 0xF0) != 0xE0) continue;
        const unsigned code = (a & 0x0Fu) << 12 | (b & 0x3Fu) << 6 | (c & 0x3Fu);
        if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xFF01 && code <= 0xFFEF))
            return true;
    }
    return false;
}

class EnglishLessonTest : public LessonTest {
protected:
    void SetUp() override {
        UseLessonLanguage(FindLanguage("en"));
        LessonTest::SetUp();
    }
    void TearDown() override {
        LessonTest::TearDown();
        UseLessonLanguage(&SourceLanguage());
    }

    // The caption is one of the lesson's texts in its language, set whole:
    // its lines, with the spaces at their breaks, give back the caption;
    // each line fits the room it is drawn in, in a legible size; and no line
    // breaks inside a word.
    static void ExpectWhole(const TPanel& panel, const std::set<std::string>& texts, const std::string& where) {
        const TCaptionLayout& layout = panel.CaptionLayout();
        const std::string& caption = panel.Caption();
        SCOPED_TRACE(where + ": " + caption);
        if (caption.empty()) return;
        EXPECT_TRUE(texts.contains(caption)) << "not a text of the lesson in its language";
        ASSERT_EQ(layout.places.size(), layout.lines.size());
        // The caption read along the lines: a break drops the spaces there
        // (at least one: a break inside a word would drop none).
        std::size_t at = 0;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const std::string& line = layout.lines[i];
            EXPECT_LE(TextRasterizer().Width(layout.font, line), layout.places[i].Width()) << line;
            if (i > 0) {
                const std::size_t before = at;
                while (caption.compare(at, 1, " ") == 0 || caption.compare(at, 3, "\u3000") == 0)
                    at += caption[at] == ' ' ? 1 : 3;
                EXPECT_GT(at, before) << "broken inside a word before: " << line;
            }
            ASSERT_EQ(caption.compare(at, line.size(), line), 0) << "line " << i << ": " << line;
            at += line.size();
        }
        EXPECT_EQ(at, caption.size()) << "the end of the caption is missing";
        EXPECT_GE(layout.font.PixelHeight(), std::min(kLegibleCaptionPixels, panel.EffectiveFont().PixelHeight()));
    }
};

TEST_F(EnglishLessonTest, EveryTextOfTheLessonHasItsEnglish) {
    for (const std::string& text : LessonTexts()) {
        const std::string english = TranslateIn(*FindLanguage("en"), {}, text);
        EXPECT_NE(english, text) << "no English for: " << text;
        EXPECT_FALSE(HasJapanese(english)) << english;
    }
    EXPECT_EQ(Translate("page title", "終了"), "Ended");
    EXPECT_EQ(form->Caption(), "Groundwork for the Kelvaro program");
    EXPECT_EQ(form->ButtonNext->Caption(), "Next");
    EXPECT_EQ(form->ButtonClose->Caption(), "Quit");
}

// A button's caption is drawn inside its frame and the focus rectangle
// within it, which take this many pixels on each side.
constexpr int32_t kButtonFrame = 4;

TEST_F(EnglishLessonTest, TheWholeLessonPlaysInEveryLanguageWithEveryCaptionWhole) {
    struct Screen {
        const char* name;
        int width, height;  // 0: maximised on the 1600 x 1000 screen
    } screens[] = {{"maximised", 0, 0}, {"1024 x 768", 1024, 768}, {"phone upright", 390, 844}};
    for (const TLanguage& language : Languages()) {
        if (language == SourceLanguage()) continue;
        UseLessonLanguage(&language);
        std::set<std::string> texts;
        for (const std::string& text : LessonTexts()) texts.insert(Translate(text));
        for (const Screen& s : screens) {
            Reopen();
            if (s.width) {
                form->SetWindowState(wsNormal);
                Settle();
                QtWidget(form)->resize(s.width, s.height);
                Settle();
            }
            for (int step = 0; step < kStepsPerPass; ++step) {
                const std::string where = language.code + ", " + s.name + ", step " + std::to_string(step);
                ExpectWhole(*form->PanelToi, texts, where);
                ExpectWhole(*form->PanelHint, texts, where);
                for (const TButton* button : {form->ButtonNext, form->ButtonClose})
                    EXPECT_LE(TextRasterizer().Width(button->EffectiveFont(), button->Caption()),
                              button->Width() - 2 * kButtonFrame)
                        << where << ": " << button->Caption();
                // The figure is named by its title and described by what is
                // drawn, then its numbers; the closing step keeps the last
                // scene's figure.
                const QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(QtWidget(form->Image()));
                const TScene& scene = kScenes[std::min(step, kClosingStep - 1)];
                EXPECT_EQ(figure->text(QAccessible::Name).toStdString(), Translate(scene.FigureTitle)) << where;
                EXPECT_EQ(figure->text(QAccessible::Description).toStdString().rfind(Translate(scene.FigureDescription), 0),
                          0u)
                    << where;
                ClickNext();
                Settle();
            }
        }
    }
}

}  // namespace
