#pragma once
// The explorations as the tests of all of them drive them: one row per
// exploration, with what the tests reach of its form and what must hold of
// it wherever its quantity stands. A new exploration is one more row.

#include "explore_announcement.h"
#include "form.h"
#include "my_image.h"
#include "panel.h"
#include "ranged_control.h"

#include <gtest/gtest.h>

#include <QEvent>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct TExplorationCase {
    const char* name;
    std::function<TForm*()> make;
    std::function<TTrackBar*(TForm&)> bar;
    std::function<TMyImage*(TForm&)> image;
    std::function<TPanel*(TForm&)> hint;
    std::function<const TExploreAnnouncement&(TForm&)> announcement;
    // Where a press takes hold of the moved quantity on the figure, in
    // canvas pixels; none where only the bar moves it.
    std::function<std::vector<TPoint>(TForm&)> grips;
    // The hint panel's caption where the form's bars stand, from the
    // figure's own arithmetic.
    std::function<std::string(TForm&)> hintAt;
    // What is wrong with the figure's points; empty where they are on their
    // paths.
    std::function<std::string(TForm&)> offPath;
};

const std::vector<TExplorationCase>& ExplorationCases();

// A case is printed by its name.
void PrintTo(const TExplorationCase& c, std::ostream* out);

// The case's name, for a parameterised test's name.
std::string ExplorationName(const ::testing::TestParamInfo<TExplorationCase>& info);

// Whether a text is free of numbers that are none ("nan", "inf", in any
// case).
bool NoBrokenNumber(const std::string& text);

// A shown exploration of the row the test runs with, driven through Qt's
// events, with the error display recorded.
class ExplorationTest : public ::testing::TestWithParam<TExplorationCase> {
protected:
    void SetUp() override;
    void TearDown() override;

    TTrackBar& Bar() const { return *GetParam().bar(*form); }
    TMyImage& Image() const { return *GetParam().image(*form); }
    TPanel& Hint() const { return *GetParam().hint(*form); }
    const TExploreAnnouncement& Announcement() const { return GetParam().announcement(*form); }
    // A mouse event on the figure at canvas pixel x, y (the figure is shown
    // one to one at the test's screen).
    void Mouse(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held);
    // The pause the announcement waits for, passed in the event loop.
    void Pause();
    // What must hold wherever the quantity stands: the bar in its range,
    // the points on their paths, the hint's numbers the figure's own, and
    // no number that is none; `where` says after what.
    void ExpectIntact(const std::string& where);

    TForm* form = nullptr;
    std::vector<std::string> errors;
};
