// The form's layout for small screens, on the component model with the
// recording backend: which viewports take it, the bar at the foot with its
// touch targets, text panels grown to their wrapped captions, and every
// control back in its place when the screen is large again.
#include "application.h"
#include "caption_fit.h"
#include "component_fixture.h"
#include "recording_backend.h"
#include "square_text.h"
#include "text_rasterizer.h"
#include "compact_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class CompactLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextRasterizer(&text);
        TFormLoader::Load(form, kTestFormDescription);
        form.SetMinimumClientSize(480, 380);
        TFont mincho;
        mincho.Name = "ＭＳ Ｐ明朝";
        mincho.Size = 18;  // 24 pixels
        form.Top1->SetFont(mincho);
        form.Top2->SetFont(mincho);
    }
    void TearDown() override { SetTextRasterizer(nullptr); }

    // Lays the form out as a window of this size: the form chooses its
    // layout policy on every resize.
    void Show(int width, int height) { form.LayOutWithoutWindow(width, height); }

    static TRect Bounds(const TControl* c) {
        const TPoint p = c->PositionIn(nullptr);
        return TRect{p.X, p.Y, p.X + c->Width(), p.Y + c->Height()};
    }

    SquareText text;
    TTestForm form;
};

TEST_F(CompactLayoutTest, NarrowOrUprightViewportsTakeIt) {
    struct Case {
        const char* name;
        int width, height;
        bool suits;
    };
    const Case cases[] = {
        {"desktop", 1600, 1000, false},        {"small laptop", 1024, 768, false},
        {"tablet on its side", 1180, 820, false}, {"square", 800, 800, false},
        {"tablet upright", 820, 1180, true},  {"phone", 390, 844, true},
        {"narrower than the least width, on its side", 470, 300, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TCompactLayout::Suits(form.MinimumClientWidth(), c.width, c.height), c.suits) << c.name;
        Show(c.width, c.height);
        EXPECT_EQ(form.LayoutPolicy(), c.suits ? lpCompact : lpDesigned) << c.name;
    }
}

// The column becomes a bar at the foot; its buttons are touch targets side
// by side, the tab stop (Go) the larger; the rest fills the room above.
TEST_F(CompactLayoutTest, TheColumnBecomesABarOfTouchTargets) {
    Show(390, 844);
    const TRect bar = Bounds(form.Column), go = Bounds(form.Go), quit = Bounds(form.Quit);
    EXPECT_EQ(bar.Left, 0);
    EXPECT_EQ(bar.Right, 390);
    EXPECT_EQ(bar.Bottom, 844);
    EXPECT_EQ(Bounds(form.Left), (TRect{0, 0, 390, bar.Top}));
    for (const TRect& b : {go, quit}) {
        EXPECT_GE(b.Width(), 44);
        EXPECT_GE(b.Height(), 44);
        EXPECT_TRUE(b.Left >= bar.Left && b.Right <= bar.Right && b.Top >= bar.Top && b.Bottom <= bar.Bottom);
    }
    EXPECT_GT(go.Width() * go.Height(), quit.Width() * quit.Height());
    EXPECT_TRUE(quit.Right <= go.Left || go.Right <= quit.Left) << "side by side, not overlapping";
    // The panel holding Quit covers just Quit, so that it hides nothing.
    EXPECT_EQ(Bounds(form.Foot), quit);
    EXPECT_FALSE(PeerOf(form.Bar).visible) << "hidden controls stay hidden";
}

// A control that the keyboard presses, of whatever class, is a button of
// the bar; and Enter on it, focused, presses it through its own Press.
class TKeyPanel final : public TPanel {
public:
    using TPanel::TPanel;
    bool Pressable() const override { return true; }
    void Press() override { ++presses; }
    int presses = 0;
};

TEST_F(CompactLayoutTest, AnyControlThatTheKeyboardPressesIsAButtonOfTheBar) {
    auto* key = new TKeyPanel(&form);
    key->SetParent(form.Foot);
    key->SetBounds(0, 0, 30, 20);
    key->SetTabStop(true);
    Show(390, 844);
    const TRect bar = Bounds(form.Column), k = Bounds(key);
    EXPECT_TRUE(k.Left >= bar.Left && k.Right <= bar.Right && k.Top >= bar.Top && k.Bottom <= bar.Bottom);
    EXPECT_GE(k.Width(), 44);
    EXPECT_GE(k.Height(), 44);
    key->SetFocus();
    EXPECT_TRUE(form.RouteKey(VK_RETURN, TShiftState()));
    EXPECT_EQ(key->presses, 1);
}

// A text panel spans the width and takes the height of its caption as the
// model wraps it there: 80 characters at the 11-pixel floor, 35 to the
// 386 pixels inside the panel's bevels, make three lines.
TEST_F(CompactLayoutTest, TextPanelsGrowToTheirWrappedCaptions) {
    Show(390, 844);
    std::string caption;
    for (int i = 0; i < 80; ++i) caption += "字";
    // A new caption is followed once the handler that set it has ended,
    // with no resize of the window.
    Dispatch([&] {
        form.Top1->SetCaption(caption);
        EXPECT_EQ(form.Top1->Height(), 41) << "not while the handler runs";
    });
    const TCaptionLayout& layout = form.Top1->CaptionLayout();
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(form.Top1->Width(), 388);
    EXPECT_EQ(form.Top1->Height(), CaptionHeight(layout) + 2 + 8);
    EXPECT_EQ(Bounds(form.Top2).Top, Bounds(form.Top1).Bottom);
    // An empty caption takes the panel's designed height again.
    Dispatch([&] { form.Top1->SetCaption(""); });
    EXPECT_EQ(form.Top1->Height(), 41);
}

// Turning back to a large screen puts every control where the form's own
// layout has it, aligned and anchored as it was, as if the small screen had
// never been.
TEST_F(CompactLayoutTest, ALargeScreenGetsTheFormsOwnLayoutBack) {
    struct Placement {
        TRect bounds;
        TAlign align;
        TAnchors anchors;
        bool operator==(const Placement&) const = default;
    };
    const std::vector<const TControl*> all = {form.Left, form.Top1, form.Top2, form.Bar,  form.Scroll,
                                              form.Column, form.Go, form.Foot, form.Quit};
    auto placements = [&] {
        std::vector<Placement> out;
        for (const TControl* c : all) out.push_back({Bounds(c), c->Align(), c->Anchors()});
        return out;
    };
    Show(1600, 1000);
    const std::vector<Placement> before = placements();
    for (const auto& [w, h] : {std::pair{390, 844}, std::pair{820, 1180}, std::pair{1200, 900}, std::pair{390, 844}})
        Show(w, h);
    Show(1600, 1000);
    EXPECT_EQ(form.LayoutPolicy(), lpDesigned);
    const std::vector<Placement> after = placements();
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(after[i] == before[i]) << all[i]->Name;
}

}  // namespace
