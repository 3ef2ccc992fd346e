// The component model on a backend that only records what its peers were
// asked to show: layout, visibility, captions, focus and the keyboard, ranged
// controls, the picture's repaints and the error display, with no toolkit.

#include "component_fixture.h"
#include "recording_backend.h"

#include "errors.h"
#include "image.h"

#include <gtest/gtest.h>

#include <memory>

extern TRecordingBackend* gBackend;

namespace {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        gBackend->errors.clear();
        gBackend->focused = nullptr;
        form = std::make_unique<TTestForm>();
        TFormLoader::Load(*form, kTestFormDescription);
    }
    std::unique_ptr<TTestForm> form;
};

TEST_F(ModelTest, PeersAreToldWhereTheLayoutPutsTheirControls) {
    EXPECT_EQ(PeerOf(form->Column).bounds, (TRect{628, 0, 737, 427}));
    EXPECT_EQ(PeerOf(form->Top2).bounds, (TRect{1, 42, 627, 83}));
    EXPECT_EQ(PeerOf(form->Go).bounds, (TRect{24, 288, 99, 313}));
    EXPECT_EQ(PeerOf(form->Foot).bounds, (TRect{1, 376, 108, 426}));
    EXPECT_EQ(PeerOf(form->Quit).bounds, (TRect{11, 1, 107, 31})) << "anchored right in the foot";
    // Each peer sits in its parent's peer; hidden controls are not shown.
    EXPECT_EQ(PeerOf(form->Go).parent, &PeerOf(form->Column));
    EXPECT_TRUE(PeerOf(form->Top1).visible);
    EXPECT_FALSE(PeerOf(form->Bar).visible);
    EXPECT_FALSE(PeerOf(form->Scroll).visible);
    // Showing one places it and takes room from the others at once.
    form->Bar->SetVisible(true);
    EXPECT_TRUE(PeerOf(form->Bar).visible);
    EXPECT_EQ(PeerOf(form->Bar).bounds, (TRect{1, 83, 34, 426}));
}

TEST_F(ModelTest, TheWindowShowsMaximisedOrAtItsDesignSizeCentred) {
    form->SetWindowState(wsMaximized);
    form->Show();
    EXPECT_EQ(PeerOf(form.get()).state, "maximised");
    form->SetWindowState(wsNormal);
    EXPECT_EQ(PeerOf(form.get()).state, "normal");
    EXPECT_EQ(PeerOf(form.get()).bounds, (TRect{0, 0, 737, 427}));
    // The first tab stop took the focus when the window was shown.
    EXPECT_EQ(form->ActiveControl(), form->Go);
    form->Close();
    EXPECT_EQ(PeerOf(form.get()).state, "closed");
}

// The program ends when its main form's window closes, and only then; a
// form that opens another in its place hands it the main form first.
TEST(ApplicationTest, TheProgramEndsWhenItsMainFormClosesWhicheverFormThatIs) {
    TApplication& application = *Application();
    ASSERT_EQ(application.MainForm(), nullptr);
    TTestForm* first = nullptr;
    TTestForm* second = nullptr;
    application.CreateForm(first);
    application.CreateForm(second);
    EXPECT_EQ(application.MainForm(), first) << "the first one made";
    const int before = gBackend->terminations;
    first->Show();
    second->Show();
    second->Close();
    EXPECT_EQ(gBackend->terminations, before) << "another form's window closed";
    EXPECT_FALSE(second->IsShown());
    application.SetMainForm(second);
    first->Close();
    EXPECT_EQ(gBackend->terminations, before) << "the form that handed the main form over closed";
    // A closed window is not shown again; closing it again still ends the
    // program, as its main form's.
    second->Show();
    EXPECT_FALSE(second->IsShown()) << "a closed form was shown again";
    EXPECT_EQ(PeerOf(second).state, "closed");
    second->Close();
    EXPECT_EQ(gBackend->terminations, before + 1) << "the main form closed";
    // A form ended sooner is the application's no longer; a form it does
    // not hold is never made the main form.
    TTestForm stranger;
    application.SetMainForm(&stranger);
    EXPECT_EQ(application.MainForm(), second);
    delete second;
    EXPECT_EQ(application.MainForm(), nullptr);
    delete first;
}

// A window manager answers the request to maximise a little after the
// window appears: the sizes before that are passing ones, and what the first
// OnResize makes must be made at the size the window keeps.
TEST_F(ModelTest, TheFirstResizeWaitsUntilTheWindowIsPlaced) {
    std::vector<TPoint> resizes;
    form->OnResize = [&](TObject*) { resizes.push_back(Point(form->Width(), form->Height())); };
    form->WindowResized(800, 600);
    EXPECT_TRUE(resizes.empty()) << "a window not yet shown raises no OnResize";

    form->SetWindowState(wsMaximized);
    form->Show();
    form->WindowResized(1569, 1000);
    EXPECT_TRUE(resizes.empty()) << "a passing size raises no OnResize";
    // The controls follow the passing size all the same.
    EXPECT_EQ(PeerOf(form->Column).bounds.Left, 1569 - 109);

    form->WindowPlaced(1600, 981);
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_EQ(resizes[0], Point(1600, 981));
    EXPECT_EQ(PeerOf(form->Column).bounds, (TRect{1491, 0, 1600, 981}));

    // Placing again changes nothing; later resizes raise OnResize as usual,
    // the same size included.
    form->WindowPlaced(1200, 700);
    form->WindowResized(1600, 981);
    form->WindowResized(737, 427);
    EXPECT_EQ(resizes, (std::vector<TPoint>{Point(1600, 981), Point(1600, 981), Point(737, 427)}));
}

TEST_F(ModelTest, CaptionsReachThePeersAndTheScreenReader) {
    form->Top1->SetCaption("問題");
    EXPECT_EQ(PeerOf(form->Top1).accessibleName, "問題");
    EXPECT_EQ(PeerOf(form->Top1).caption.lines, (std::vector<std::string>{"問題"}));
    EXPECT_EQ(PeerOf(form->Go).text, "Go");
    EXPECT_EQ(PeerOf(form->Quit).tabStop, false);
    form->SetCaption("lesson");
    EXPECT_EQ(PeerOf(form.get()).text, "lesson");
    EXPECT_EQ(PeerOf(form.get()).minimum, (TPoint{0, 0}));
}

// The keyboard, as the backend reports keys: dialog keys first, then the
// form's key preview, which may consume a key. The window system's and the
// browser's keys reach neither and are reported unconsumed, for the backend
// to pass on.
TEST_F(ModelTest, KeysAreRoutedByTheModel) {
    form->Show();
    ASSERT_EQ(form->ActiveControl(), form->Go);
    struct Case {
        const char* name;
        Word key;
        TShiftState shift;
        bool consumed;
        int clicks;
        std::vector<Word> seen;
        const TWinControl* focus;
    };
    const TShiftState ctrl = ssCtrl, ctrlShift = TShiftState(ssCtrl) | ssShift;
    const Case cases[] = {
        {"Tab keeps the only tab stop", VK_TAB, {}, true, 0, {}, form->Go},
        {"Enter presses the focused button", VK_RETURN, {}, true, 1, {}, form->Go},
        {"Space goes to the form, which consumes it", VK_SPACE, {}, true, 0, {VK_SPACE}, form->Go},
        {"a letter goes to the form", 'A', {}, true, 0, {'A'}, form->Go},
        {"Alt+Left reaches the form", VK_LEFT, ssAlt, true, 0, {VK_LEFT}, form->Go},
        {"Down moves among the siblings", VK_DOWN, {}, true, 0, {}, form->Foot},
        {"Up moves back", VK_UP, ssShift, true, 0, {}, form->Go},
        {"Ctrl+Space is the form's", VK_SPACE, ctrl, true, 0, {VK_SPACE}, form->Go},
        {"F1 is the form's", VK_F1, {}, true, 0, {VK_F1}, form->Go},
        {"Ctrl+Alt+P (AltGr) is the form's", 'P', TShiftState(ssCtrl) | ssAlt, true, 0, {'P'}, form->Go},
        {"Ctrl+Q is the form's", 'Q', ctrl, true, 0, {'Q'}, form->Go},
        {"Ctrl+1 is the form's", '1', ctrl, true, 0, {'1'}, form->Go},
        {"Alt+F4 closes the window", VK_F4, ssAlt, false, 0, {}, form->Go},
        {"F4 alone is the form's", VK_F4, {}, true, 0, {VK_F4}, form->Go},
        {"Ctrl++ zooms in", VK_OEM_PLUS, ctrl, false, 0, {}, form->Go},
        {"Ctrl+Shift+= zooms in", VK_OEM_PLUS, ctrlShift, false, 0, {}, form->Go},
        {"Ctrl+- zooms out", VK_OEM_MINUS, ctrl, false, 0, {}, form->Go},
        {"Ctrl and the keypad's +", VK_ADD, ctrl, false, 0, {}, form->Go},
        {"Ctrl and the keypad's -", VK_SUBTRACT, ctrl, false, 0, {}, form->Go},
        {"Ctrl+0 resets the zoom", '0', ctrl, false, 0, {}, form->Go},
        {"Ctrl and the keypad's 0", VK_NUMPAD0, ctrl, false, 0, {}, form->Go},
        {"+ alone is the form's", VK_OEM_PLUS, {}, true, 0, {VK_OEM_PLUS}, form->Go},
        {"F5 reloads", VK_F5, {}, false, 0, {}, form->Go},
        {"Ctrl+F5 reloads past the cache", VK_F5, ctrl, false, 0, {}, form->Go},
        {"Ctrl+R reloads", 'R', ctrl, false, 0, {}, form->Go},
        {"Ctrl+Shift+R reloads past the cache", 'R', ctrlShift, false, 0, {}, form->Go},
        {"Command+R reloads on a Mac", 'R', ssCommand, false, 0, {}, form->Go},
        {"F11 is full screen", VK_F11, {}, false, 0, {}, form->Go},
        {"Ctrl+P prints", 'P', ctrl, false, 0, {}, form->Go},
        {"Command+P prints on a Mac", 'P', ssCommand, false, 0, {}, form->Go},
        {"Ctrl+F finds", 'F', ctrl, false, 0, {}, form->Go},
        {"Ctrl+L goes to the address bar", 'L', ctrl, false, 0, {}, form->Go},
        {"R alone is the form's", 'R', {}, true, 0, {'R'}, form->Go},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->goClicks = 0;
        form->keysSeen.clear();
        EXPECT_EQ(form->RouteKey(c.key, c.shift), c.consumed);
        EXPECT_EQ(form->goClicks, c.clicks);
        EXPECT_EQ(form->keysSeen, c.seen);
        EXPECT_EQ(form->ActiveControl(), c.focus);
    }
}

// A key the form's handler leaves alone: Space then presses the focused
// button, and any other key goes back unconsumed.
TEST_F(ModelTest, AKeyTheFormLeavesIsConsumedOnlyByAControl) {
    form->Show();
    form->zeroKeys = false;
    EXPECT_TRUE(form->RouteKey(VK_SPACE, {}));
    EXPECT_EQ(form->goClicks, 1);
    EXPECT_FALSE(form->RouteKey('A', {}));
    EXPECT_EQ(form->goClicks, 1);
    // Without the focus on a button, Space and Enter too.
    form->Foot->SetFocus();
    EXPECT_FALSE(form->RouteKey(VK_SPACE, {}));
    EXPECT_FALSE(form->RouteKey(VK_RETURN, {}));
    EXPECT_EQ(form->goClicks, 1);
    EXPECT_EQ(form->keysSeen, (std::vector<Word>{VK_SPACE, 'A', VK_SPACE, VK_RETURN}));
}

// A focused track bar takes its own keys before the dialog keys: each a
// move of the user's, clamped to the range; others go on as before.
TEST_F(ModelTest, AFocusedTrackBarTakesItsKeys) {
    form->Bar->SetVisible(true);
    form->Bar->SetLineSize(1);
    form->Bar->SetPageSize(4);
    form->Show();
    form->Bar->SetFocus();
    ASSERT_EQ(form->ActiveControl(), form->Bar);
    struct Case {
        const char* name;
        Word key;
        bool consumed;
        int32_t position;
    };
    const Case cases[] = {
        {"Right, a line on", VK_RIGHT, true, 21},   {"Up, a line on", VK_UP, true, 22},
        {"Left, a line back", VK_LEFT, true, 21},   {"Down, a line back", VK_DOWN, true, 20},
        {"Page Up, a page on", VK_PRIOR, true, 24}, {"Page Down, a page back", VK_NEXT, true, 20},
        {"End, to Max", VK_END, true, 63},          {"Right at Max stays", VK_RIGHT, true, 63},
        {"Home, to Min", VK_HOME, true, 1},         {"Page Down at Min stays", VK_NEXT, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->keysSeen.clear();
        EXPECT_EQ(form->RouteKey(c.key, {}), c.consumed);
        EXPECT_EQ(form->Bar->Position(), c.position);
        EXPECT_TRUE(form->keysSeen.empty()) << "the bar's keys do not reach the form";
        EXPECT_EQ(form->ActiveControl(), form->Bar);
    }
    // Tab still moves the focus on, and Alt+Right is the form's.
    form->keysSeen.clear();
    EXPECT_TRUE(form->RouteKey(VK_RIGHT, ssAlt));
    EXPECT_EQ(form->keysSeen, std::vector<Word>{VK_RIGHT});
    EXPECT_EQ(form->Bar->Position(), 1);
    EXPECT_TRUE(form->RouteKey(VK_TAB, {}));
    EXPECT_NE(form->ActiveControl(), form->Bar);
}

TEST_F(ModelTest, RangedControlsShowTheirRangeAndPosition) {
    EXPECT_EQ(PeerOf(form->Bar).range, (std::vector<int32_t>{1, 63, 20}));
    form->Bar->SetPosition(1000);
    EXPECT_EQ(PeerOf(form->Bar).range, (std::vector<int32_t>{1, 63, 63}));
    EXPECT_EQ(form->changes, 1);
    form->Scroll->SetPosition(-300);
    EXPECT_EQ(PeerOf(form->Scroll).range, (std::vector<int32_t>{-127, 127, -127}));
    form->Scroll->SetKind(sbVertical);
    EXPECT_EQ(PeerOf(form->Scroll).orientation, orVertical);
    EXPECT_EQ(form->Scroll->Kind(), sbVertical);
}

TEST_F(ModelTest, APicturesChangedRectangleIsRepainted) {
    auto* image = new TImage(form->Left);
    image->SetParent(form->Left);
    image->SetAlign(alClient);
    image->Canvas().Pen.Width = 1;
    image->Canvas().MoveTo(10, 20);
    image->Canvas().LineTo(30, 20);
    ASSERT_FALSE(PeerOf(image).repainted.empty());
    EXPECT_EQ(PeerOf(image).repainted.back(), (TRect{10, 20, 30, 21}));
}

TEST_F(ModelTest, AnErrorInAHandlerGoesToTheErrorDisplay) {
    form->Go->OnClick = [](TObject*) { throw ERangeError(); };
    form->Go->Click();
    form->Go->Click();
    EXPECT_EQ(gBackend->errors, (std::vector<std::string>{"Range check error", "Range check error"}));
}

}  // namespace
