// What a screen reader is told of the window, through the toolkit's
// accessibility interfaces: the panels as their captions, the surface as the
// current scene's figure, named by its title and described by what is drawn
// and its numbers, the buttons by their names, and nothing of the hidden
// controls.

#include "qt_backend.h"
#include "lesson_fixture.h"

#include "lesson_steps.h"
#include "lesson_texts.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <string>
#include <vector>

namespace {

QAccessibleInterface* Accessible(const TControl* c) { return QAccessible::queryAccessibleInterface(QtWidget(c)); }

std::string Text(const TControl* c, QAccessible::Text t) { return Accessible(c)->text(t).toStdString(); }

TEST_F(LessonTest, ScreenReadersHearTheCaptionsTheFigureAndTheButtons) {
    EXPECT_EQ(Accessible(form->PanelToi)->role(), QAccessible::StaticText);
    EXPECT_EQ(Accessible(form->PanelHint)->role(), QAccessible::StaticText);
    EXPECT_EQ(Text(form->PanelToi, QAccessible::Name), texts::kProblem1);
    EXPECT_EQ(Text(form->PanelHint, QAccessible::Name), "");

    EXPECT_EQ(Accessible(form->Image())->role(), QAccessible::Graphic);
    EXPECT_EQ(Text(form->Image(), QAccessible::Name), kScenes[0].FigureTitle);
    EXPECT_EQ(Text(form->Image(), QAccessible::Description), kScenes[0].FigureDescription);

    EXPECT_EQ(Accessible(form->ButtonNext)->role(), QAccessible::Button);
    EXPECT_EQ(Text(form->ButtonNext, QAccessible::Name), "次へ");
    EXPECT_EQ(Text(form->ButtonClose, QAccessible::Name), "終了");
    EXPECT_EQ(Text(form, QAccessible::Name), form->Caption());
}

// The toolkit announces each change of these texts to a screen reader that
// listens (the end-to-end test hears them through the desktop's bus).
TEST_F(LessonTest, EveryStepNamesItsCaptionsAndDescribesItsFigure) {
    for (int scene = 1; scene < kClosingStep; ++scene) {
        SCOPED_TRACE(scene);
        ClickNext();
        EXPECT_EQ(Text(form->PanelToi, QAccessible::Name), form->PanelToi->Caption());
        EXPECT_EQ(Text(form->PanelHint, QAccessible::Name), form->PanelHint->Caption());
        // The figure named by its title; described by what is drawn, then
        // its numbers.
        EXPECT_EQ(Text(form->Image(), QAccessible::Name), kScenes[scene].FigureTitle);
        const std::string described = Text(form->Image(), QAccessible::Description);
        EXPECT_EQ(described.rfind(kScenes[scene].FigureDescription, 0), 0u) << described;
    }
    // The closing step keeps the last figure, its name and its description.
    const std::string last = Text(form->Image(), QAccessible::Description);
    ClickNext();
    EXPECT_EQ(Text(form->PanelHint, QAccessible::Name), texts::kClosing);
    EXPECT_EQ(Text(form->Image(), QAccessible::Name), kScenes[kClosingStep - 1].FigureTitle);
    EXPECT_EQ(Text(form->Image(), QAccessible::Description), last);
}

TEST_F(LessonTest, HiddenControlsAreNotExposed) {
    QAccessibleInterface* panel = Accessible(form->PanelImage);
    std::vector<QObject*> children;
    for (int i = 0; i < panel->childCount(); ++i) children.push_back(panel->child(i)->object());
    const std::vector<QObject*> shown{QtWidget(form->PanelToi), QtWidget(form->PanelHint), QtWidget(form->Image())};
    EXPECT_EQ(children, shown);
    for (const TControl* hidden : {static_cast<const TControl*>(form->TrackBarUnit),
                                   static_cast<const TControl*>(form->ScrollBarYoko),
                                   static_cast<const TControl*>(form->ScrollBarTate)})
        EXPECT_EQ(panel->indexOfChild(Accessible(hidden)), -1);
    // The window lists its two visible parts.
    EXPECT_EQ(Accessible(form)->childCount(), 2);
}

}  // namespace
