// The first problem's exploration, driven as a user drives it: the track
// bar moved, and I dragged on the figure. The four areas are checked
// against the rectangle's own arithmetic, apart from the figure's points.
#include "qt_backend.h"
#include "application.h"
#include "canvas.h"
#include "explore_texts.h"
#include "figure_facts.h"
#include "form_explore1.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <random>

namespace {

class Explore1Test : public ::testing::Test {
protected:
    void SetUp() override {
        Application()->SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
        form = new TFormExplore1();
        form->Show();
        QApplication::processEvents();
        ASSERT_NE(form->Image(), nullptr) << "the first resize creates the surface";
    }
    void TearDown() override {
        delete form;
        QApplication::processEvents();
        EXPECT_TRUE(errors.empty()) << "first error shown: " << errors.front();
        Application()->SetErrorDisplay(nullptr);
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

    int32_t Position() const { return form->TrackBarPoint->Position(); }
    TBitmap Snapshot() const { return form->Image()->Canvas().Bitmap(); }
    // The canvas column of GH in the first copy of the figure at a position.
    static int ColumnOf(int32_t position) {
        return TFormExplore1::kOrigins[0].X + TFormExplore1::kUnit * (-2 * 10 + position) / 10;
    }

    TFormExplore1* form = nullptr;
    std::vector<std::string> errors;
};

// The rectangle is A(-2, 3), C(3, 0); GH stands at x and meets BD, the line
// from B(-2, 0) to D(3, 3), at height 3 (x + 2) / 5.
struct Areas {
    double aeig, ihcf, abhg, ebcf;
};
Areas AreasAt(double x) {
    const double y = 3 * (x + 2) / 5;
    return {(x + 2) * (3 - y), (3 - x) * y, (x + 2) * 3, 5 * y};
}

TEST_F(Explore1Test, TheFourAreasAreEqualInPairsWhereverTheBarPutsI) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int32_t> position(form->TrackBarPoint->Min(), form->TrackBarPoint->Max());
    for (int i = 0; i < 200; ++i) {
        const int32_t p = i < 2 ? (i == 0 ? form->TrackBarPoint->Min() : form->TrackBarPoint->Max()) : position(random);
        form->TrackBarPoint->Moved(p);
        ASSERT_EQ(Position(), p);
        SCOPED_TRACE(p);
        const double x = -2 + p / 10.0;
        const Areas want = AreasAt(x);
        const TFigure1Points& pt = form->Points();
        EXPECT_GT(pt.I.X, pt.B.X) << "I lies strictly between B and D";
        EXPECT_LT(pt.I.X, pt.D.X);
        EXPECT_NEAR(pt.I.Y, 3 * (pt.I.X + 2) / 5, 1e-12) << "I lies on BD";
        EXPECT_NEAR(PolygonArea({pt.A, pt.E, pt.I, pt.G}), want.aeig, 1e-9);
        EXPECT_NEAR(PolygonArea({pt.I, pt.H, pt.C, pt.F}), want.ihcf, 1e-9);
        EXPECT_NEAR(PolygonArea({pt.A, pt.B, pt.H, pt.G}), want.abhg, 1e-9);
        EXPECT_NEAR(PolygonArea({pt.E, pt.B, pt.C, pt.F}), want.ebcf, 1e-9);
        EXPECT_NEAR(want.aeig, want.ihcf, 1e-9);
        EXPECT_NEAR(want.abhg, want.ebcf, 1e-9);
        EXPECT_EQ(form->PanelHint->Caption(),
                  FillIn(Translate(texts::kExplore1Areas), {FormatValue(want.aeig), FormatValue(want.ihcf),
                                                            FormatValue(want.abhg), FormatValue(want.ebcf)}));
        ASSERT_EQ(form->Facts().Equal().size(), 2u) << "both pairs are recorded as equal";
    }
}

TEST_F(Explore1Test, EachMoveDrawsTheFigureAgainFromNothing) {
    // A fresh form moved straight to 35 shows what another shows after
    // moving through 5 and 49: nothing of the earlier figures is left.
    form->TrackBarPoint->Moved(35);
    const TBitmap direct = Snapshot();
    for (int32_t p : {5, 49, 35}) form->TrackBarPoint->Moved(p);
    EXPECT_EQ(Snapshot(), direct);
    form->TrackBarPoint->Moved(10);
    EXPECT_NE(Snapshot(), direct) << "the figure follows the bar";
    // GH stands at its column from G down to H: each of its rows holds a
    // line pixel (black, or the hatched rectangle's edge along it).
    const TCanvas& canvas = form->Image()->Canvas();
    const int top = TFormExplore1::kOrigins[0].Y - 3 * TFormExplore1::kUnit, bottom = TFormExplore1::kOrigins[0].Y;
    for (int y = top + 2; y < bottom - 2; ++y) {
        bool line = false;
        for (int dx = -1; dx <= 1; ++dx) line = line || canvas.Pixel(ColumnOf(10) + dx, y) != clWhite;
        EXPECT_TRUE(line) << "GH at x = -1, row " << y;
    }
}

TEST_F(Explore1Test, DraggingITakesThePointAlongBDAndHoldsItUntilReleased) {
    // A press away from I takes nothing.
    const TPoint i = form->PixelOfI(1);
    Press({i.X + 40, i.Y});
    Move(i.X + 80, i.Y);
    EXPECT_EQ(Position(), 20);
    Release(i.X + 80, i.Y);

    Press(i);
    EXPECT_TRUE(form->Dragging());
    Move(i.X + TFormExplore1::kUnit, i.Y - 200);  // one unit right, whatever the height
    EXPECT_EQ(Position(), 30);
    // Far beyond the figure and the window, I stops a step short of D and of B.
    Move(100000, i.Y);
    EXPECT_EQ(Position(), form->TrackBarPoint->Max());
    Move(-100000, i.Y);
    EXPECT_EQ(Position(), form->TrackBarPoint->Min());
    EXPECT_GT(form->Points().I.X, form->Points().B.X);
    Release(-100000, i.Y);
    EXPECT_FALSE(form->Dragging());
    Move(i.X, i.Y);
    EXPECT_EQ(Position(), form->TrackBarPoint->Min()) << "after the release a move takes nothing";
}

}  // namespace

namespace {

// The keyboard alone: Tab reaches the slider, and its keys move I.
TEST_F(Explore1Test, TheSliderTakesTheFocusByTabAndMovesIByItsKeys) {
    QWidget* slider = QtWidget(form->TrackBarPoint);
    for (int i = 0; i < 4 && QApplication::focusWidget() != slider; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QtWidget(form), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), slider) << "Tab reaches the slider";
    const TBitmap before = Snapshot();
    struct Case {
        const char* name;
        Qt::Key key;
        int32_t position;
    };
    const int32_t max = form->TrackBarPoint->Max(), min = form->TrackBarPoint->Min();
    for (const Case& c : {Case{"right arrow, a small step", Qt::Key_Right, 21},
                          Case{"left arrow", Qt::Key_Left, 20},
                          Case{"Page Up, a large step", Qt::Key_PageUp, 30},
                          Case{"Page Down", Qt::Key_PageDown, 20},
                          Case{"End, to D's end", Qt::Key_End, max},
                          Case{"Home, to B's end", Qt::Key_Home, min}}) {
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(Position(), c.position) << c.name;
    }
    EXPECT_NE(Snapshot(), before) << "each key draws the figure again";
    // Its name says what it moves, and its description where it stands.
    EXPECT_EQ(slider->accessibleName().toStdString(), Translate(texts::kExplore1Slider));
    EXPECT_EQ(slider->accessibleDescription().toStdString(),
              FillIn(Translate(texts::kExplore1Where), {FormatValue(50), FormatValue(min)}));
}

}  // namespace

#include "form_main.h"

namespace {

// "授業へ" opens the lesson at its first step and closes the exploration.
TEST_F(Explore1Test, TheLessonButtonOpensTheLessonInPlaceOfTheExploration) {
    ASSERT_EQ(FormMain, nullptr);
    form->ButtonLesson->Click();
    QApplication::processEvents();
    ASSERT_NE(FormMain, nullptr);
    EXPECT_TRUE(FormMain->IsShown());
    EXPECT_FALSE(QtWidget(form)->isVisible()) << "the exploration closes";
    EXPECT_TRUE(QtWidget(FormMain)->isVisible());
    EXPECT_EQ(FormMain->ButtonNext->Tag, 1) << "the lesson starts at its first step";
    delete FormMain;
    FormMain = nullptr;
}

}  // namespace
