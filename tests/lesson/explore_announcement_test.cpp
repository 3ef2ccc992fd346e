// What a screen reader hears of each exploration: the slider, named by what
// it moves and saying where it stands in words, and the figure, described
// anew only once the learner pauses, with the numbers where the quantity
// came to rest. The toolkit announces each change of a description to a
// screen reader that listens (peer.h); the end-to-end tests hear them on
// the desktop's bus, these read what was changed when.

#include "qt_backend.h"
#include "exploration_cases.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class ExploreHeardTest : public ExplorationTest {
protected:
    std::string Described() const {
        return QAccessible::queryAccessibleInterface(QtWidget(&Image()))->text(QAccessible::Description).toStdString();
    }
    // What a form just opened and moved straight to `position` describes.
    std::string DescribedAt(int32_t position) const {
        std::unique_ptr<TForm> fresh(GetParam().make());
        fresh->Show();
        QApplication::processEvents();
        GetParam().bar(*fresh)->Moved(position);
        return GetParam().announcement(*fresh).Text().description;
    }
};

TEST_P(ExploreHeardTest, TheFigureIsHeardOnceTheLearnerPausesWithTheNumbersWhereItStopped) {
    QWidget* slider = QtWidget(&Bar());
    const std::string opening = Described();
    ASSERT_NE(opening, "") << "the figure is described as the form opens";
    EXPECT_FALSE(Announcement().Waiting());

    // A run of keys, as a learner holds an arrow down.
    slider->setFocus();
    const int32_t start = Bar().Position();
    std::string said = slider->accessibleDescription().toStdString();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_TRUE(Announcement().Waiting());
        EXPECT_EQ(Described(), opening) << "nothing new is said of the figure on the way";
        // The slider says each of its positions as it is reached.
        EXPECT_NE(slider->accessibleDescription().toStdString(), said);
        said = slider->accessibleDescription().toStdString();
    }
    ASSERT_EQ(Bar().Position(), start + 5);

    Pause();
    EXPECT_NE(Described(), opening) << "the numbers where the keys stopped";
    EXPECT_EQ(Described(), DescribedAt(start + 5)) << "as a form opened there describes it";
    EXPECT_EQ(Described(), Announcement().Text().description);
    EXPECT_TRUE(NoBrokenNumber(Described())) << Described();
}

TEST_P(ExploreHeardTest, TheSliderIsNamedByWhatItMovesAndSaysItsPositionInWords) {
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(QtWidget(&Bar()));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_NE(slider->text(QAccessible::Name).toStdString(), "");
    for (const int32_t position : {Bar().Min(), (Bar().Min() + Bar().Max()) / 2, Bar().Max()}) {
        SCOPED_TRACE(position);
        Bar().Moved(position);
        ASSERT_NE(slider->valueInterface(), nullptr);
        EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), position);
        const std::string words = slider->text(QAccessible::Description).toStdString();
        EXPECT_EQ(words, Bar().ValueText());
        EXPECT_NE(words, "");
        EXPECT_TRUE(NoBrokenNumber(words)) << words;
    }
    Bar().Moved(Bar().Min());
    const std::string low = Bar().ValueText();
    Bar().Moved(Bar().Max());
    EXPECT_NE(Bar().ValueText(), low) << "the words follow the position";
}

INSTANTIATE_TEST_SUITE_P(Explore, ExploreHeardTest, ::testing::ValuesIn(ExplorationCases()),
                         ExplorationName);

}  // namespace
