// The third problem's exploration, driven as a user drives it: both track
// bars moved, by the program and by their keys, and D and C dragged on the
// figure. The numbers are checked against the rectangle's own arithmetic,
// apart from the figure's points: B stands at (2, 2), one unit of the
// system is 2 world lengths, and the bars give BC and CD in tenths of it.
#include "qt_backend.h"
#include "application.h"
#include "canvas.h"
#include "explore_texts.h"
#include "figure_facts.h"
#include "form_explore3.h"
#include "languages.h"
#include "lesson_language.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <random>

namespace {

class Explore3Test : public ::testing::Test {
protected:
    void SetUp() override {
        Application()->SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
        Open();
    }
    void TearDown() override {
        delete form;
        QApplication::processEvents();
        EXPECT_TRUE(errors.empty()) << "first error shown: " << errors.front();
        Application()->SetErrorDisplay(nullptr);
    }
    void Open() {
        delete form;
        form = new TFormExplore3();
        form->Show();
        QApplication::processEvents();
        ASSERT_NE(form->Image(), nullptr) << "the first resize creates the surface";
        // The test screen holds the figure at one control pixel per canvas
        // pixel: mouse positions and canvas pixels are the same.
        ASSERT_EQ(form->Image()->DisplayScale(), 1.0);
    }

    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* w = QtWidget(form->Image());
        const QPointF local(x, y);
        QMouseEvent event(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    void Press(TPoint p) { Mouse(QEvent::MouseButtonPress, p.X, p.Y, Qt::LeftButton, Qt::LeftButton); }
    void Move(int x, int y) { Mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
    void Release(int x, int y) { Mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton); }

    // Both bars at once: D's height, then C's position.
    void Put(int32_t d, int32_t c) {
        form->TrackBarD->Moved(d);
        form->TrackBarC->Moved(c);
    }
    const TCanvas& Canvas() const { return form->Image()->Canvas(); }

    TFormExplore3* form = nullptr;
    std::vector<std::string> errors;
};

// What the figure must show, from the bars' positions alone, in the
// system's unit: D is CD above C, C is BC right of B; G is one unit right
// of A, so BD reaches GH, wherever it meets it, CD / BC units above B.
struct Numbers {
    double bc, cd, slope, bp, area;
};
Numbers NumbersAt(int32_t d, int32_t c) {
    const double bc = c / 10.0, cd = d / 10.0;
    const double bx = 2, by = 2, cx = bx + 2 * bc, dy = by + 2 * cd;
    const double slope = (dy - by) / (cx - bx);
    const double bp = slope * 2 / 2;  // the rise over AG, 2 world lengths, in units
    return {bc, cd, slope, bp, bc * bp};
}

std::string Hint(const Numbers& n) {
    return FillIn(Translate(texts::kExplore3Numbers), {FormatValue(n.bc), FormatValue(n.cd), FormatValue(n.slope),
                                                       FormatValue(n.bp), FormatValue(n.area)});
}

TEST_F(Explore3Test, TheNumbersFollowTheGeometryAndBPEqualsTheSlopeAtEveryPosition) {
    TTrackBar& d = *form->TrackBarD;
    TTrackBar& c = *form->TrackBarC;
    std::mt19937 random(31);
    std::uniform_int_distribution<int32_t> height(d.Min(), d.Max()), place(c.Min(), c.Max());
    // The four corners of the bars' ranges first, then random positions.
    const std::pair<int32_t, int32_t> corners[] = {
        {d.Min(), c.Min()}, {d.Min(), c.Max()}, {d.Max(), c.Min()}, {d.Max(), c.Max()}};
    for (int i = 0; i < 300; ++i) {
        const auto [dp, cp] = i < 4 ? corners[i] : std::pair{height(random), place(random)};
        Put(dp, cp);
        ASSERT_EQ(d.Position(), dp);
        ASSERT_EQ(c.Position(), cp);
        SCOPED_TRACE("D at " + std::to_string(dp) + ", C at " + std::to_string(cp));
        const Numbers want = NumbersAt(dp, cp);

        const TFigure3Points& p = form->Points();
        EXPECT_GT(form->C().X, form->B().X) << "C never meets B";
        EXPECT_GT(form->D().Y, form->C().Y) << "D never meets C";
        EXPECT_DOUBLE_EQ(p.G.X - form->A().X, 2) << "AG is one unit";
        EXPECT_DOUBLE_EQ(p.P.X, form->A().X) << "P on the line AB";
        EXPECT_DOUBLE_EQ(p.Q.X, form->C().X) << "Q on the line CD";
        EXPECT_DOUBLE_EQ(p.P.Y, p.I.Y);
        EXPECT_DOUBLE_EQ(p.Q.Y, p.I.Y);
        EXPECT_NEAR(p.I.Y - 2, want.bp * 2, 1e-9) << "I on BD, above H";

        const TFigureFacts::TSystem& facts = form->Facts().Systems().at(0);
        ASSERT_EQ(facts.unit, 2.0);
        const auto value = [&](const char* name, bool area) { return TFigureFacts::Value(facts, name, area).value(); };
        EXPECT_NEAR(value("BC", false), want.bc, 1e-9);
        EXPECT_NEAR(value("CD", false), want.cd, 1e-9);
        EXPECT_NEAR(value("BP", false), want.bp, 1e-9);
        EXPECT_NEAR(value("BCQP", true), want.area, 1e-9);
        EXPECT_NEAR(value("ABHG", true), want.cd, 1e-9);
        EXPECT_NEAR(want.area, want.cd, 1e-9) << "BCQP has the value of CD";
        for (const TFigureFacts::TMeasure& m : facts.measures) EXPECT_TRUE(std::isfinite(m.value)) << m.name;

        // BP and the slope are equal, and are written alike.
        EXPECT_NEAR(want.bp, want.slope, 1e-12);
        EXPECT_EQ(FormatValue(value("BP", false)), FormatValue(want.slope));
        const std::string hint = form->PanelHint->Caption();
        EXPECT_EQ(hint, Hint(want));
        for (const char* wrong : {"nan", "inf", "NaN", "Inf"}) EXPECT_EQ(hint.find(wrong), std::string::npos);
        EXPECT_EQ(QtWidget(form->TrackBarD)->accessibleDescription().toStdString(),
                  FillIn(Translate(texts::kExplore3WhereD), {FormatValue(want.cd)}));
        EXPECT_EQ(QtWidget(form->TrackBarC)->accessibleDescription().toStdString(),
                  FillIn(Translate(texts::kExplore3WhereC), {FormatValue(want.bc)}));
        EXPECT_EQ(form->Prolonged(), cp < 10) << "BD is prolonged where BC is shorter than one unit";
    }
}

TEST_F(Explore3Test, EveryPositionKeepsTheFigureInsideItsExtent) {
    const TPoint extent = TFormExplore3::kExtent;
    const TBitmap& bitmap = Canvas().Bitmap();
    ASSERT_GE(bitmap.Width(), extent.X);
    ASSERT_GE(bitmap.Height(), extent.Y);
    TTrackBar& d = *form->TrackBarD;
    TTrackBar& c = *form->TrackBarC;
    // The tallest figure (BC shortest, CD longest) and the widest, and the
    // flattest; everything beyond the extent stays white.
    for (const auto& [dp, cp] : {std::pair{d.Max(), c.Min()}, std::pair{d.Max(), c.Max()},
                                std::pair{d.Min(), c.Max()}, std::pair{d.Min(), c.Min()}}) {
        Put(dp, cp);
        SCOPED_TRACE("D at " + std::to_string(dp) + ", C at " + std::to_string(cp));
        int outside = 0, inside = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) {
                const bool beyond = x >= extent.X || y >= extent.Y;
                const bool inked = Canvas().Pixel(x, y) != clWhite;
                outside += beyond && inked;
                // The figure reaches the extent's last rows and columns: the
                // extent is no larger than it must be.
                inside += !beyond && inked && (x >= extent.X - 40 || y < 40);
            }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 0);
    }
}

TEST_F(Explore3Test, WhereBCIsShorterThanOneUnitBDAndHGAreProlongedToI) {
    struct Case {
        const char* name;
        int32_t c;
        bool prolonged;
    };
    for (const Case& k : {Case{"BC 0.9: G beyond C, I above D", 9, true},
                          Case{"BC 1: G on C, I at D", 10, false},
                          Case{"BC 1.1: G before C, I below D", 11, false},
                          Case{"BC 0.5, the shortest", 5, true}}) {
        SCOPED_TRACE(k.name);
        Put(20, k.c);
        EXPECT_EQ(form->Prolonged(), k.prolonged);
        const TRealPoint B = form->B(), D = form->D(), I = form->Points().I;
        if (k.prolonged) {
            EXPECT_GT(I.Y, D.Y) << "I on BD beyond D";
            EXPECT_GT(form->Points().P.Y, form->A().Y) << "P above A";
            // The prolongation of BD from D to I is drawn, in black.
            const TPoint mid = form->PixelOf({(D.X + I.X) / 2, (D.Y + I.Y) / 2});
            EXPECT_EQ(Canvas().Pixel(mid.X, mid.Y), clBlack);
        } else {
            EXPECT_LE(I.Y, D.Y + 1e-9) << "I on BD, between B and D";
            // Nothing is drawn of BD beyond D.
            const TPoint beyond = form->PixelOf({D.X + (D.X - B.X) / 4, D.Y + (D.Y - B.Y) / 4});
            EXPECT_NE(Canvas().Pixel(beyond.X, beyond.Y), clBlack);
        }
    }
}

TEST_F(Explore3Test, EachMoveDrawsTheFigureAgainFromNothing) {
    // A fresh form put straight at (12, 8) shows what another shows after
    // going through both forms of the figure.
    Put(12, 8);
    const TBitmap direct = Canvas().Bitmap();
    Put(25, 5);
    Put(2, 30);
    EXPECT_NE(Canvas().Bitmap(), direct);
    Put(12, 8);
    EXPECT_EQ(Canvas().Bitmap(), direct);
}

TEST_F(Explore3Test, DraggingDAndCKeepsEachOnItsPathUntilReleased) {
    TTrackBar& d = *form->TrackBarD;
    TTrackBar& c = *form->TrackBarC;
    // A press away from both points takes nothing.
    const TPoint atD = form->PixelOf(form->D());
    Press({atD.X + 40, atD.Y - 40});
    EXPECT_EQ(form->Dragged(), TFormExplore3::TDragged::None);
    Move(atD.X, atD.Y + 200);
    Release(atD.X, atD.Y + 200);
    EXPECT_EQ(d.Position(), 20);

    // D, taken a few pixels off, goes down one unit (80 pixels) whatever the
    // pointer's column; C stays.
    const double cx = form->C().X;
    Press({atD.X + 3, atD.Y - 2});
    ASSERT_EQ(form->Dragged(), TFormExplore3::TDragged::PointD);
    Move(atD.X + 300, atD.Y + 80);
    EXPECT_EQ(d.Position(), 10);
    EXPECT_EQ(c.Position(), 15);
    EXPECT_DOUBLE_EQ(form->D().X, cx) << "D moves up and down only";
    // Far beyond the figure and the window, D stops at the bar's ends.
    Move(atD.X, -100000);
    EXPECT_EQ(d.Position(), d.Max());
    Move(atD.X, 100000);
    EXPECT_EQ(d.Position(), d.Min());
    EXPECT_GT(form->D().Y, form->C().Y) << "D never meets C";
    Release(atD.X, 100000);
    EXPECT_EQ(form->Dragged(), TFormExplore3::TDragged::None);
    Move(atD.X, atD.Y);
    EXPECT_EQ(d.Position(), d.Min()) << "after the release a move takes nothing";

    // C goes left half a unit whatever the pointer's row; D stays.
    const TPoint atC = form->PixelOf(form->C());
    const double dy = form->D().Y;
    Press(atC);
    ASSERT_EQ(form->Dragged(), TFormExplore3::TDragged::PointC);
    Move(atC.X - 40, atC.Y - 300);
    EXPECT_EQ(c.Position(), 10);
    EXPECT_EQ(d.Position(), d.Min());
    EXPECT_DOUBLE_EQ(form->C().Y, form->B().Y) << "C moves left and right only";
    EXPECT_DOUBLE_EQ(form->D().Y, dy);
    Move(-100000, atC.Y);
    EXPECT_EQ(c.Position(), c.Min());
    EXPECT_GT(form->C().X, form->B().X) << "C never meets B";
    EXPECT_TRUE(form->Prolonged()) << "a drag reaches the other form of the figure";
    Move(100000, atC.Y);
    EXPECT_EQ(c.Position(), c.Max());
    Release(100000, atC.Y);
    EXPECT_EQ(form->Dragged(), TFormExplore3::TDragged::None);
}

TEST_F(Explore3Test, TabReachesBothSlidersAndTheirKeysMoveDAndC) {
    struct Case {
        const char* name;
        Qt::Key key;
        int32_t position;  // -1: the bar's least, -2: its greatest
    };
    struct Bar {
        TTrackBar* bar;
        const char* name;
        const char* where;
        int32_t start;
    };
    for (const Bar& b : {Bar{form->TrackBarD, texts::kExplore3SliderD, texts::kExplore3WhereD, 20},
                         Bar{form->TrackBarC, texts::kExplore3SliderC, texts::kExplore3WhereC, 15}}) {
        QWidget* slider = QtWidget(b.bar);
        for (int i = 0; i < 8 && QApplication::focusWidget() != slider; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QtWidget(form), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), slider) << b.name << ": Tab reaches the slider";
        const TBitmap before = Canvas().Bitmap();
        const int32_t s = b.start;
        for (const Case& c : {Case{"up arrow, a small step", Qt::Key_Up, s + 1},
                              Case{"down arrow", Qt::Key_Down, s},
                              Case{"left arrow", Qt::Key_Left, s - 1},
                              Case{"right arrow", Qt::Key_Right, s},
                              Case{"Page Down, a large step", Qt::Key_PageDown, s - 5},
                              Case{"Page Up", Qt::Key_PageUp, s},
                              Case{"End", Qt::Key_End, -2},
                              Case{"Home", Qt::Key_Home, -1}}) {
            QTest::keyClick(slider, c.key);
            const int32_t want = c.position == -1 ? b.bar->Min() : c.position == -2 ? b.bar->Max() : c.position;
            EXPECT_EQ(b.bar->Position(), want) << b.name << ": " << c.name;
        }
        EXPECT_NE(Canvas().Bitmap(), before) << b.name << ": each key draws the figure again";
        // Its name says what it moves, and its description where it stands.
        EXPECT_EQ(slider->accessibleName().toStdString(), Translate(b.name));
        EXPECT_EQ(slider->accessibleDescription().toStdString(),
                  FillIn(Translate(b.where), {FormatValue(b.bar->Min() / 10.0)}));
    }
}

TEST_F(Explore3Test, EveryLanguageShowsItsTextsAndWritesItsNumbers) {
    for (const TLanguage& row : Languages()) {
        const TLanguage& language = UseLessonLanguage(&row);
        Open();
        SCOPED_TRACE(language.code);
        const bool source = language == SourceLanguage();
        EXPECT_EQ(form->PanelToi->Caption(), Translate(texts::kExplore3));
        EXPECT_EQ(form->PanelToi->Caption() == texts::kExplore3, source) << "the source text in the source language only";
        EXPECT_EQ(QtWidget(form->TrackBarD)->accessibleName().toStdString() == texts::kExplore3SliderD, source);
        EXPECT_EQ(QtWidget(form->TrackBarC)->accessibleName().toStdString() == texts::kExplore3SliderC, source);
        // BC is 1.5 units at the start, written as the language writes it.
        const std::string hint = form->PanelHint->Caption();
        const std::string bc = language.digits == dfFullWidth ? "１．５" : "1" + language.decimalMark + "5";
        EXPECT_NE(hint.find(bc), std::string::npos) << hint;
        EXPECT_EQ(hint, Hint(NumbersAt(20, 15)));
        EXPECT_EQ(hint.find("%"), std::string::npos) << "every number filled in";
    }
    UseLessonLanguage(&SourceLanguage());
}

}  // namespace
