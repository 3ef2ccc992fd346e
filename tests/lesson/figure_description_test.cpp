// What screen readers hear of each step's figure: its title as its name, and
// as its description what is drawn and the figure's numbers, every one of
// them equal to what the geometry of the scene gives, in each language of
// the patterns below, read through the toolkit's accessibility interface.
// Japanese writes the computed numbers in full-width digits, as its texts
// write theirs; the other languages in ASCII digits with their decimal mark.
#include "lesson_fixture.h"
#include "lesson_language.h"
#include "lesson_steps.h"
#include "lesson_texts.h"
#include "translation.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The numbers each step's figure shows: (unit of the coordinate system,
// measure, value), from the rectangles' corners as the lesson places them.
// Problem 2: A (2, 5.7), C (4, 1): BC = 2, CD = 4.7; ABHG one unit wide.
// Problem 3: A (2, 6.3), C (5, 2): BC = 3, CD = 4.3; AG one unit; P where BD
// meets GH: BP = AG x CD / BC.
using TFacts = std::vector<std::tuple<double, std::string, double>>;

TFacts Problem2(bool withABHG) {
    TFacts f;
    for (const double k : {1.0, 2.0, 4.0}) {
        f.emplace_back(k, "BC", 2 / k);
        f.emplace_back(k, "CD", 4.7 / k);
        f.emplace_back(k, "ABCD", 2 * 4.7 / (k * k));
        if (withABHG) {
            f.emplace_back(k, "AG", 1);
            f.emplace_back(k, "ABHG", 4.7 / k);
        }
    }
    return f;
}

TFacts Problem3(int scene) {
    TFacts f;
    for (const double k : {2.0, 4.0}) {
        f.emplace_back(k, "BC", 3 / k);
        f.emplace_back(k, "CD", 4.3 / k);
        f.emplace_back(k, "ABCD", 3 * 4.3 / (k * k));
        if (scene >= 8) {
            f.emplace_back(k, "AG", 1);
            f.emplace_back(k, "ABHG", 4.3 / k);
        }
        if ((scene >= 9 && k == 2.0) || (scene >= 10 && k == 4.0)) {
            f.emplace_back(k, "BP", k * 4.3 / 3 / k);
            f.emplace_back(k, "BCQP", 3 / k * (k * 4.3 / 3 / k));
        }
    }
    return f;
}

TFacts Expected(int scene) {
    if (scene == 5) return Problem2(false);
    if (scene == 6) return Problem2(true);
    if (scene >= 7) return Problem3(scene);
    return {};
}

// How a language writes a coordinate system's sentence and its measures, each
// with the number as the language writes it (a decimal comma in Vietnamese).
struct TPatterns {
    const char* code;
    const char* system;   // the unit, then the list of measures
    const char* measure;  // the name, then the value
};
const TPatterns kPatterns[] = {
    // (A full-width digit or decimal mark is three UTF-8 bytes, EF BC 90 to
    // EF BC 99 and EF BC 8E.)
    {"ja", "１目盛りが((?:\xEF\xBC[\x8E\x90-\x99])+)の座標系で、(.*?)。",
     "(?:辺|線分|長方形)([A-Z]+)の(?:長さ|面積)は((?:\xEF\xBC[\x8E\x90-\x99])+)"},
    // (The texts are UTF-8 bytes: a sentence runs to its first full stop,
    // which in English is followed by a space or the end.)
    {"en", R"(In the coordinate system with a unit of ([0-9.]+), (.*?)\.(?: |$))",
     R"(the (?:length of side|length of segment|area of rectangle) ([A-Z]+) is ([0-9.]+))"},
    {"zh", R"(在单位长度为([0-9.]+)的坐标系中，(.*?)。)", R"((?:边|线段|长方形)([A-Z]+)的(?:长度|面积)为([0-9.]+))"},
    {"vi", R"(Trong hệ trục tọa độ có đơn vị ([0-9]+(?:,[0-9]+)?), (.*?)\.(?: |$))",
     R"((?:độ dài cạnh|độ dài đoạn thẳng|diện tích hình chữ nhật) ([A-Z]+) bằng ([0-9]+(?:,[0-9]+)?))"},
};

// A number as the language wrote it: in full-width digits and decimal mark
// (Japanese), or in ASCII digits with the language's decimal mark.
double Number(const std::string& written, const TLanguage& language) {
    std::string ascii;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < written.size()) {
            ascii += static_cast<char>(static_cast<unsigned char>(written[i + 2]) - 0x80 + 0x20);
            i += 2;
        } else {
            ascii += written[i] == language.decimalMark[0] ? '.' : written[i];
        }
    }
    return std::stod(ascii);
}

// The numbers a description gives, read with the patterns of its language.
TFacts Read(const std::string& text, const TLanguage& language, const TPatterns& patterns) {
    TFacts facts;
    const std::regex system(patterns.system), measure(patterns.measure);
    for (std::sregex_iterator s(text.begin(), text.end(), system), end; s != end; ++s) {
        const double unit = Number((*s)[1], language);
        const std::string list = (*s)[2];
        for (std::sregex_iterator m(list.begin(), list.end(), measure); m != end; ++m)
            facts.emplace_back(unit, (*m)[1], Number((*m)[2], language));
    }
    return facts;
}

// Whether the text holds a digit of the form that its language does not
// write computed numbers in: ASCII in Japanese, full-width in English.
bool HasOtherDigits(const std::string& text, const TLanguage& language) {
    static const std::regex ascii("[0-9]"), fullWidth("\xEF\xBC[\x90-\x99]");
    return std::regex_search(text, language.digits == dfFullWidth ? ascii : fullWidth);
}

class FigureDescriptionTest : public LessonTest {
protected:
    std::string Text(QAccessible::Text t) const {
        return QAccessible::queryAccessibleInterface(QtWidget(form->Image()))->text(t).toStdString();
    }
};

TEST_F(FigureDescriptionTest, EveryNumberEqualsTheGeometryInEveryLanguageAsItWritesNumbers) {
    for (const TPatterns& patterns : kPatterns) {
        const TLanguage* row = FindLanguage(patterns.code);
        ASSERT_NE(row, nullptr) << patterns.code;
        const TLanguage& language = UseLessonLanguage(row);
        Reopen();
        for (int scene = 0; scene < kClosingStep; ++scene) {
            if (scene) ClickNext();
            const std::string text = Text(QAccessible::Description);
            SCOPED_TRACE(language.code + " scene " + std::to_string(scene) + ": " + text);
            const std::string title = Translate(kScenes[scene].FigureTitle);
            EXPECT_EQ(Text(QAccessible::Name), title) << "named by its title";
            EXPECT_LT(title.size(), 125u);
            const std::string said = Translate(kScenes[scene].FigureDescription);
            ASSERT_EQ(text.rfind(said, 0), 0u) << "what is drawn first, not the title";
            // The numbers the program fills in are written one way; the
            // scene's own sentence is as it is.
            EXPECT_FALSE(HasOtherDigits(text.substr(said.size()), language)) << text.substr(said.size());
            const TFacts want = Expected(scene), got = Read(text, language, patterns);
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(std::get<0>(got[i]), std::get<0>(want[i])) << i;
                EXPECT_EQ(std::get<1>(got[i]), std::get<1>(want[i])) << i;
                // Written with at most four decimals.
                EXPECT_NEAR(std::get<2>(got[i]), std::get<2>(want[i]), 0.00005) << std::get<1>(want[i]);
            }
        }
    }
    UseLessonLanguage(&SourceLanguage());
}

}  // namespace
