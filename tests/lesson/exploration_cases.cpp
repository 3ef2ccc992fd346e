/*
 * Holds the table of explorations and the fixture that drives whichever row a parameterised test
 * runs with. Each row's functions cast the plain form back to the class its maker created, so the
 * fixture reaches bar, image, hint and announcement without knowing that class. The helpers above
 * the table recompute the expected caption and check the figure's geometry, and ExpectIntact holds
 * both against the live form. SetUp has to show the form first, because the image exists only
 * after the first resize has been processed.
 */
#include "exploration_cases.h"

#include "application.h"
#include "qt_backend.h"

#include "explore_texts.h"
#include "figure_facts.h"
#include "form_explore1.h"
#include "form_explore2.h"
#include "form_explore3.h"
#include "translation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace {

// The cast is unchecked, so a row's functions may be given only a form that the same row's maker
// returned.
template <class F>
F& As(TForm& form) {
    return static_cast<F&>(form);
}

// The first exploration's rectangle is A(-2, 3), C(3, 0); GH stands at
// x = -2 + position / 10 and meets BD at height 3 (x + 2) / 5.
std::string Explore1HintAt(int32_t position) {
    // Position 20 gives x = 0 and y = 1.2, so the areas are 3.6 and 3.6, then 6 and 6.
    const double x = -2 + position / 10.0, y = 3 * (x + 2) / 5;
    return FillIn(Translate(texts::kExplore1Areas), {FormatValue((x + 2) * (3 - y)), FormatValue((3 - x) * y),
                                                      FormatValue((x + 2) * 3), FormatValue(5 * y)});
}

std::string Explore1OffPath(TForm& form) {
    const TFigure1Points& p = As<TFormExplore1>(form).Points();
    std::ostringstream out;
    // These conditions state what must hold and are then negated, so a NaN coordinate, which fails
    // every such comparison, is reported too.
    if (!(p.I.X > p.B.X && p.I.X < p.D.X)) out << "I.X " << p.I.X << " is not strictly between B and D; ";
    if (!(std::abs(p.I.Y - 3 * (p.I.X + 2) / 5) < 1e-9)) out << "I " << p.I.X << ", " << p.I.Y << " is off BD; ";
    if (!(std::abs(p.G.X - p.I.X) < 1e-9 && std::abs(p.H.X - p.I.X) < 1e-9)) out << "GH does not pass through I; ";
    return out.str();
}

// The second exploration's rectangle is 2 by 4.7 world units; the unit is
// position / 4 of them.
std::string Explore2HintAt(int32_t position) {
    const double k = position / 4.0, bc = 2 / k, cd = 4.7 / k, area = bc * cd;
    // Equality is judged on the written numbers and comes first, so a rounding difference the
    // reader cannot see does not pick a "larger" text. At position 8, k is 2 and BC is 1, so the
    // area and CD are both 2.35; at position 4 they are 9.4 and 4.7.
    const char* larger = FormatValue(area) == FormatValue(cd) ? texts::kExplore2Equal
                         : area > cd                          ? texts::kExplore2AreaLarger
                                                              : texts::kExplore2LengthLarger;
    return FillIn(Translate(texts::kExplore2Numbers), {FormatValue(k), FormatValue(bc), FormatValue(cd),
                                                       FormatValue(area)}) +
           Translate(larger);
}

// The third exploration's B stays at (2, 2) with a unit of 2 world
// lengths; BC and CD are the bars' positions in tenths of the unit. BD
// rises CD / BC units over the unit AG, which is BP, and BCQP is BC by BP.
std::string Explore3HintAt(TForm& form) {
    const auto& e = As<TFormExplore3>(form);
    const double bc = e.TrackBarC->Position() / 10.0, cd = e.TrackBarD->Position() / 10.0;
    // Rise and run are both taken in world lengths, so the unit cancels. With D's bar at 20 and
    // C's at 15, the slope and BP are 2 / 1.5 = 1.333 and the area is 1.5 * 1.333 = 2, the value
    // of CD.
    const double slope = (2 * cd) / (2 * bc), bp = slope;
    return FillIn(Translate(texts::kExplore3Numbers), {FormatValue(bc), FormatValue(cd), FormatValue(slope),
                                                       FormatValue(bp), FormatValue(bc * bp)});
}

std::string Explore3OffPath(TForm& form) {
    const auto& e = As<TFormExplore3>(form);
    const double bc = e.TrackBarC->Position() / 10.0, cd = e.TrackBarD->Position() / 10.0;
    const TRealPoint B = e.B(), C = e.C(), D = e.D();
    const TFigure3Points& p = e.Points();
    std::ostringstream out;
    if (!(bc > 0 && cd > 0)) out << "BC " << bc << " or CD " << cd << " is not positive; ";
    if (std::abs(B.X - 2) > 1e-9 || std::abs(B.Y - 2) > 1e-9) out << "B moved; ";
    if (std::abs(C.Y - B.Y) > 1e-9 || std::abs(C.X - B.X - 2 * bc) > 1e-9) out << "C is off its line; ";
    if (std::abs(D.X - C.X) > 1e-9 || std::abs(D.Y - C.Y - 2 * cd) > 1e-9) out << "D is off its line; ";
    if (std::abs(p.P.X - B.X) > 1e-9 || std::abs(p.Q.X - C.X) > 1e-9 || std::abs(p.P.Y - p.Q.Y) > 1e-9)
        out << "PQ is not across BC's sides; ";
    // Half the world rise is BP in units: for CD 2 and BC 1.5, P must stand 2.667 above B.
    if (std::abs((p.P.Y - B.Y) / 2 - cd / bc) > 1e-9) out << "BP is not the slope of BD; ";
    return out.str();
}

std::string Explore2OffPath(TForm& form) {
    const double k = As<TFormExplore2>(form).SystemUnit();
    return k >= 0.25 && k <= 8 ? "" : "the unit " + std::to_string(k) + " is beyond a quarter to eight";
}

}  // namespace

const std::vector<TExplorationCase>& ExplorationCases() {
    // Built on the first call and shared afterwards. The announcement lambdas spell out their
    // reference return type, since a deduced one would be a copy and the reference passed on would
    // dangle. The last two rows share a form class and both checks, and differ in the bar and the
    // grip.
    static const std::vector<TExplorationCase> cases = {
        {"PointIOnBD", [] { return static_cast<TForm*>(new TFormExplore1()); },
         [](TForm& f) { return As<TFormExplore1>(f).TrackBarPoint; },
         [](TForm& f) { return As<TFormExplore1>(f).Image(); },
         [](TForm& f) { return As<TFormExplore1>(f).PanelHint; },
         [](TForm& f) -> const TExploreAnnouncement& { return As<TFormExplore1>(f).Announcement(); },
         [](TForm& f) {
             const auto& e = As<TFormExplore1>(f);
             return std::vector<TPoint>{e.PixelOfI(0), e.PixelOfI(1)};
         },
         [](TForm& f) { return Explore1HintAt(As<TFormExplore1>(f).TrackBarPoint->Position()); }, Explore1OffPath},
        {"UnitOfTheSystem", [] { return static_cast<TForm*>(new TFormExplore2()); },
         [](TForm& f) { return As<TFormExplore2>(f).TrackBarUnit; },
         [](TForm& f) { return As<TFormExplore2>(f).Image(); },
         [](TForm& f) { return As<TFormExplore2>(f).PanelHint; },
         [](TForm& f) -> const TExploreAnnouncement& { return As<TFormExplore2>(f).Announcement(); },
         [](TForm&) { return std::vector<TPoint>{}; },
         [](TForm& f) { return Explore2HintAt(As<TFormExplore2>(f).TrackBarUnit->Position()); }, Explore2OffPath},
        {"PointDUpAndDown", [] { return static_cast<TForm*>(new TFormExplore3()); },
         [](TForm& f) { return As<TFormExplore3>(f).TrackBarD; },
         [](TForm& f) { return As<TFormExplore3>(f).Image(); },
         [](TForm& f) { return As<TFormExplore3>(f).PanelHint; },
         [](TForm& f) -> const TExploreAnnouncement& { return As<TFormExplore3>(f).Announcement(); },
         [](TForm& f) {
             const auto& e = As<TFormExplore3>(f);
             // Computed from where D stands at the call, so a test must ask again after D or C has
             // moved.
             return std::vector<TPoint>{e.PixelOf(e.D())};
         },
         Explore3HintAt, Explore3OffPath},
        {"PointCLeftAndRight", [] { return static_cast<TForm*>(new TFormExplore3()); },
         [](TForm& f) { return As<TFormExplore3>(f).TrackBarC; },
         [](TForm& f) { return As<TFormExplore3>(f).Image(); },
         [](TForm& f) { return As<TFormExplore3>(f).PanelHint; },
         [](TForm& f) -> const TExploreAnnouncement& { return As<TFormExplore3>(f).Announcement(); },
         [](TForm& f) {
             const auto& e = As<TFormExplore3>(f);
             return std::vector<TPoint>{e.PixelOf(e.C())};
         },
         Explore3HintAt, Explore3OffPath},
    };
    return cases;
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TExplorationCase.
void PrintTo(const TExplorationCase& c, std::ostream* out) { *out << c.name; }

// GoogleTest requires these names to be unique and made of ASCII letters and digits, which binds
// the names in the table.
std::string ExplorationName(const ::testing::TestParamInfo<TExplorationCase>& info) { return info.param.name; }

bool NoBrokenNumber(const std::string& text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos;
}

void ExplorationTest::SetUp() {
    // Set before the form is made, so that errors shown during its construction are recorded as
    // well.
    Application()->SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
    form = GetParam().make();
    form->Show();
    QApplication::processEvents();
    ASSERT_NE(GetParam().image(*form), nullptr) << "the first resize creates the surface";
}

void ExplorationTest::TearDown() {
    // The form goes first and its remaining events are processed, so late errors still reach the
    // list before it is checked. The display is reset last because its lambda holds this fixture.
    delete form;
    QApplication::processEvents();
    EXPECT_TRUE(errors.empty()) << "first error shown: " << errors.front();
    Application()->SetErrorDisplay(nullptr);
}

void ExplorationTest::Mouse(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* w = QtWidget(&Image());
    const QPointF local(x, y);
    QMouseEvent event(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the event can live on the stack and its effects can be
    // checked on return.
    QApplication::sendEvent(w, &event);
}

void ExplorationTest::Pause() {
    // Runs the event loop until the announcement no longer waits, for at most ten seconds; it
    // returns at once if nothing is pending.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Announcement().Waiting(); }, 10000))
        << "the pause's announcement came";
}

// A failed ASSERT leaves only this function, so the calling test goes on unless it checks for a
// fatal failure itself.
void ExplorationTest::ExpectIntact(const std::string& where) {
    const TTrackBar& bar = Bar();
    ASSERT_GE(bar.Position(), bar.Min()) << where;
    ASSERT_LE(bar.Position(), bar.Max()) << where;
    ASSERT_EQ(GetParam().offPath(*form), "") << where;
    ASSERT_EQ(Hint().Caption(), GetParam().hintAt(*form)) << where;
    // The caption's equality does not cover this: a nan in the expected arithmetic would be
    // written alike on both sides.
    for (const std::string& text : {Hint().Caption(), bar.ValueText(), Announcement().Text().description})
        ASSERT_TRUE(NoBrokenNumber(text)) << where << ": " << text;
}
