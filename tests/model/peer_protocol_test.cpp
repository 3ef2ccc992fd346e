// What the model tells its peers and how input comes back: every property a
// peer shows is told through its setter (from "never told" on), fonts as
// they are inherited, the panel's whole look and each caption line's place,
// and the user's input through one operation of each control, which maps,
// chooses the step and dispatches. Also the ownership of controls.

#include "component_fixture.h"
#include "recording_backend.h"
#include "square_text.h"

#include "errors.h"
#include "image.h"
#include "text_rasterizer.h"

#include <gtest/gtest.h>

#include <memory>

extern TRecordingBackend* gBackend;

namespace {

class PeerProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextRasterizer(&text);
        form = std::make_unique<TTestForm>();
        TFormLoader::Load(*form, kTestFormDescription);
    }
    void TearDown() override {
        form.reset();
        SetTextRasterizer(nullptr);
    }
    SquareText text;
    std::unique_ptr<TTestForm> form;
    ErrorRecorder errors;
};

TEST_F(PeerProtocolTest, TabStopsAreToldByTheModelFromTheStart) {
    struct Case {
        const char* name;
        const TControl* control;
        std::optional<bool> told;
    };
    auto* image = new TImage(form->Left);
    const Case cases[] = {
        {"a button", form->Go, true},
        {"a button the description makes no tab stop", form->Quit, false},
        {"a panel", form->Top1, false},
        {"a track bar", form->Bar, true},
        {"a scroll bar", form->Scroll, true},
        {"a picture, which never takes the focus", image, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PeerOf(c.control).tabStop, c.told) << c.name;
    EXPECT_FALSE(form->Quit->TabStop());
    EXPECT_TRUE(form->Go->TabStop());
}

// Each peer is told what its control is to a screen reader, again when the
// control's children change what it is.
TEST_F(PeerProtocolTest, RolesAreToldAndFollowTheChildren) {
    auto* image = new TImage(form->Left);
    image->SetParent(form->Left);
    EXPECT_EQ(PeerOf(form.get()).accessibleRole, arPane);
    EXPECT_EQ(PeerOf(form->Top1).accessibleRole, arText) << "a panel of text";
    EXPECT_EQ(PeerOf(form->Column).accessibleRole, arPane) << "a panel that holds controls";
    EXPECT_EQ(PeerOf(form->Go).accessibleRole, arDefault) << "a button keeps the toolkit's";
    EXPECT_EQ(PeerOf(image).accessibleRole, arGraphic);
    form->Go->SetParent(form->Top1);
    EXPECT_EQ(PeerOf(form->Top1).accessibleRole, arPane);
    form->Go->SetParent(form->Column);
    EXPECT_EQ(PeerOf(form->Top1).accessibleRole, arText);
}

// The effective font reaches every peer that shows it: inherited down the
// tree, again when an ancestor's font changes, and not past a control with a
// font of its own.
TEST_F(PeerProtocolTest, PeersShowTheFontTheyInherit) {
    TFont big;
    big.Name = "ＭＳ Ｐゴシック";
    big.Size = 12;
    form->SetFont(big);
    EXPECT_EQ(PeerOf(form->Go).font, big) << "inherited through the column";
    EXPECT_EQ(PeerOf(form->Top1).font, big);

    TFont own = big;
    own.Size = 20;
    form->Top1->SetFont(own);
    TFont bigger = big;
    bigger.Size = 14;
    const int toldBefore = PeerOf(form->Top1).fontsTold;
    form->SetFont(bigger);
    EXPECT_EQ(PeerOf(form->Go).font, bigger);
    EXPECT_EQ(PeerOf(form->Top1).font, own) << "its own font stays";
    EXPECT_EQ(PeerOf(form->Top1).fontsTold, toldBefore) << "not told again what it already shows";
    EXPECT_EQ(form->Top1->CaptionLayout().font.Size, 20);

    // A control moved under another parent shows that parent's font.
    TFont column = big;
    column.Size = 9;
    form->Column->SetFont(column);
    form->Quit->SetParent(form->Column);
    EXPECT_EQ(PeerOf(form->Quit).font, column);
    form->Quit->SetParent(form->Left);
    EXPECT_EQ(PeerOf(form->Quit).font, bigger);
}

// A panel's look is decided in the model: the face and one frame per bevel
// with its colours, outer first; a change of any of them tells the peer.
TEST_F(PeerProtocolTest, APanelsLookIsToldWhole) {
    TPanel* p = form->Column;
    struct Case {
        const char* name;
        TBevelCut outer, inner;
        std::vector<TBevelFrame> frames;
    };
    const TColor face = 0x123456;
    p->SetColor(face);
    const Case cases[] = {
        {"raised", bvRaised, bvNone, {{kBevelHighlight, kBevelShadow}}},
        {"lowered", bvLowered, bvNone, {{kBevelShadow, kBevelHighlight}}},
        {"a space in the face", bvSpace, bvNone, {{face, face}}},
        {"none", bvNone, bvNone, {}},
        {"raised around lowered", bvRaised, bvLowered, {{kBevelHighlight, kBevelShadow}, {kBevelShadow, kBevelHighlight}}},
    };
    for (const Case& c : cases) {
        p->SetBevelOuter(c.outer);
        p->SetBevelInner(c.inner);
        ASSERT_TRUE(PeerOf(p).look.has_value()) << c.name;
        EXPECT_EQ(PeerOf(p).look->frames, c.frames) << c.name;
        EXPECT_EQ(PeerOf(p).look->face, face) << c.name;
    }
    p->SetAlignment(taRightJustify);
    EXPECT_EQ(PeerOf(p).look->alignment, taRightJustify);
}

// A bevel frame is one control pixel wide, drawn as a whole number of
// device pixels: the model tells every backend the width, as it is at the
// screen's scale.
TEST_F(PeerProtocolTest, ABevelTakesWholeDevicePixelsAtEveryScale) {
    struct Case {
        double scale;
        int devicePixels;
    };
    const Case cases[] = {{1.0, 1}, {0.5, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {3.0, 3}, {2.5, 3}};
    TPanel* p = form->Column;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(BevelDevicePixels(c.scale), c.devicePixels);
        form->WindowScaleChanged(c.scale);
        ASSERT_TRUE(PeerOf(p).look.has_value());
        EXPECT_DOUBLE_EQ(PeerOf(p).look->frameWidth * c.scale, c.devicePixels);
    }
    // A panel made on a scaled screen is told its width when it is placed.
    auto* late = new TPanel(form.get());
    late->SetParent(form->Column);
    EXPECT_DOUBLE_EQ(PeerOf(late).look->frameWidth * 2.5, 3.0);
}

// Each line of a caption comes with its place: one line takes the room
// inside the bevels; several form a block centred in the panel's height.
TEST_F(PeerProtocolTest, CaptionLinesComeWithTheirPlaces) {
    TPanel* p = form->Top1;  // 626 x 41, a 1-pixel space bevel
    p->SetCaption("一行");
    ASSERT_EQ(PeerOf(p).caption.lines.size(), 1u);
    EXPECT_EQ(PeerOf(p).caption.places, (std::vector<TRect>{{1, 1, 625, 40}}));

    std::string longCaption;
    for (int i = 0; i < 120; ++i) longCaption += "字";
    p->SetCaption(longCaption);
    const TCaptionLayout& layout = PeerOf(p).caption;
    ASSERT_GE(layout.lines.size(), 2u);
    ASSERT_EQ(layout.places.size(), layout.lines.size());
    const int32_t top = 1 + (39 - CaptionHeight(layout)) / 2;
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        EXPECT_EQ(layout.places[i].Top, top + static_cast<int32_t>(i) * layout.lineHeight) << i;
        EXPECT_EQ(layout.places[i].Height(), layout.lineHeight) << i;
        EXPECT_EQ(layout.places[i].Left, 1);
        EXPECT_EQ(layout.places[i].Right, 625);
    }
    // A new height moves the block.
    p->SetHeight(81);
    EXPECT_EQ(PeerOf(p).caption.places.front().Top, 1 + (79 - CaptionHeight(layout)) / 2);
}

// The picture is told its bitmap and the scale it is shown at, and the
// colour beyond it: its parent's.
TEST_F(PeerProtocolTest, APictureIsToldItsBitmapScaleAndBackground) {
    auto* image = new TImage(form->Left);
    image->SetParent(form->Left);
    image->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(PeerOf(image).bitmap, nullptr);
    EXPECT_EQ(PeerOf(image).background, form->Left->Color());
    const TBitmap* bitmap = &image->Canvas().Bitmap();
    EXPECT_EQ(PeerOf(image).bitmap, bitmap);
    EXPECT_EQ(PeerOf(image).displayScale, 1.0);
    // The picture is painted at the scale it is shown at and shown one
    // bitmap pixel per screen pixel, on every screen and at every fit; only
    // below the least scale is a bitmap shown smaller than it was painted.
    struct Case {
        const char* name;
        double screen;
        int32_t width, height;
        double painted, shown;
        int32_t bitmapWidth;
        bool oneToOne;
    };
    const Case cases[] = {
        {"half the size", 1.0, 100, 50, 0.5, 1.0, 100, true},
        {"a screen at 150 %", 1.5, 200, 100, 1.5, 1 / 1.5, 300, true},
        {"a screen at 125 %", 1.25, 200, 100, 1.25, 1 / 1.25, 250, true},
        {"half the size on a screen at 200 %", 2.0, 100, 50, 1.0, 0.5, 200, true},
        {"a third of the size on a screen at 300 %", 3.0, 66, 33, 0.99, 0.33 / 0.99, 198, true},
        {"a fifth of the size", 1.0, 40, 20, kLeastFigureScale, 0.2 / kLeastFigureScale, 70, false},
    };
    for (const Case& c : cases) {
        image->SetScreenScale(c.screen);
        image->SetBounds(0, 0, c.width, c.height);
        EXPECT_DOUBLE_EQ(image->Canvas().Scale(), c.painted) << c.name;
        EXPECT_DOUBLE_EQ(PeerOf(image).displayScale, c.shown) << c.name;
        EXPECT_EQ(image->Canvas().Bitmap().Width(), c.bitmapWidth) << c.name;
        EXPECT_EQ(PeerOf(image).bitmapSize.X, c.bitmapWidth) << c.name << ": told of the bitmap's new size";
        EXPECT_EQ(image->Canvas().Width(), 200) << c.name << ": the canvas keeps its own size";
        // Every backend shows it by the model's rule, at its screen's scale.
        EXPECT_EQ(ShownOneToOne(PeerOf(image).displayScale, c.screen), c.oneToOne) << c.name;
        EXPECT_FALSE(ShownOneToOne(PeerOf(image).displayScale, c.screen * 1.01)) << c.name << ": a screen moved on";
    }
    form->Left->SetColor(clWhite);
    EXPECT_EQ(PeerOf(image).background, clWhite);
}

// A picture whose owner says how far its drawing reaches fits that part of
// the canvas, from the top-left corner, where the control is smaller than
// the canvas, and is painted at that fit; a control that holds the whole
// canvas shows it at one pixel per pixel, whatever the extent.
TEST_F(PeerProtocolTest, APictureSmallerThanItsCanvasFitsTheExtentItsOwnerSays) {
    auto* image = new TImage(form->Left);
    image->SetParent(form->Left);
    image->SetBounds(0, 0, 400, 200);
    image->Canvas();
    struct Case {
        const char* name;
        TPoint extent;
        int32_t width, height;
        double shown;
    };
    const Case cases[] = {
        {"no extent: the whole canvas", {}, 200, 200, 0.5},
        {"the left half, held by the control's width", {200, 200}, 200, 150, 0.75},
        {"the left half, which the control holds", {200, 200}, 200, 200, 1.0},
        {"a narrow strip, fitted by the control's height", {100, 200}, 300, 100, 0.5},
        {"the top half, one axis only", {0, 100}, 200, 50, 0.5},
        {"an extent beyond the canvas is the canvas", {800, 400}, 200, 100, 0.5},
        {"a control that holds the canvas", {100, 50}, 400, 200, 1.0},
        {"a control larger than the canvas", {100, 50}, 500, 300, 1.0},
    };
    for (const Case& c : cases) {
        image->SetFitExtent(c.extent);
        image->SetBounds(0, 0, c.width, c.height);
        EXPECT_DOUBLE_EQ(image->DisplayScale(), c.shown) << c.name;
        EXPECT_DOUBLE_EQ(image->Canvas().Scale(), c.shown) << c.name << ": painted at the fit";
        EXPECT_DOUBLE_EQ(PeerOf(image).displayScale, 1.0) << c.name << ": shown one pixel per pixel";
        EXPECT_EQ(image->Canvas().Width(), 400) << c.name << ": the canvas keeps its own size";
        EXPECT_EQ(image->BitmapPixelAt(99.9, 0), Point(static_cast<int32_t>(99.9 / c.shown), 0)) << c.name;
    }
    // A new extent alone paints the picture anew at its fit.
    image->SetBounds(0, 0, 160, 80);
    image->SetFitExtent({});
    EXPECT_DOUBLE_EQ(image->Canvas().Scale(), 0.4);
    image->SetFitExtent({160, 80});
    EXPECT_DOUBLE_EQ(image->Canvas().Scale(), 1.0);
    EXPECT_EQ(PeerOf(image).bitmapSize.X, 400) << "told of the bitmap's new size";
}

// A picture's mouse arrives in control pixels; the model maps it to the
// bitmap pixel under it at the display scale and dispatches, so that an
// error in the handler is shown and the program goes on.
TEST_F(PeerProtocolTest, PictureMouseIsMappedAndDispatched) {
    auto* image = new TImage(form->Left);
    image->SetParent(form->Left);
    image->SetBounds(0, 0, 200, 100);
    image->Canvas();
    image->SetBounds(0, 0, 100, 50);  // shown at half size
    std::vector<std::string> seen;
    auto record = [&](const char* what, int32_t x, int32_t y) {
        seen.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    image->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int32_t x, int32_t y) {
        record(s.Contains(ssCtrl) ? "ctrl-down" : "down", x, y);
    };
    image->OnMouseMove = [&](TObject*, TShiftState, int32_t x, int32_t y) { record("move", x, y); };
    image->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int32_t x, int32_t y) {
        record("up", x, y);
        throw EZeroDivide();
    };
    image->MouseDown(mbLeft, TShiftState(ssCtrl), 10.0, 20.5);
    image->MouseMove({}, 49.9, 0.0);
    image->MouseUp(mbLeft, {}, -3.0, 70.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"ctrl-down 20,41", "move 99,0", "up -6,140"}));
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"Floating point division by zero"}));
}

// A track bar moved by the user is an assignment through the dispatcher.
TEST_F(PeerProtocolTest, ATrackBarMovedByTheUserRaisesOnChange) {
    form->changes = 0;
    form->Bar->Moved(30);
    form->Bar->Moved(30);
    form->Bar->Moved(500);
    EXPECT_EQ(form->Bar->Position(), 63);
    EXPECT_EQ(form->changes, 2) << "a move to the same place changes nothing";
    form->Bar->OnChange = [](TObject*) { throw ERangeError(); };
    form->Bar->Moved(1);
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"Range check error"}));
}

// The scroll bar chooses every step from its own small and large change, in
// its range; the handler sees the code and the new position and may
// change it; the peer is told where the bar ends up.
TEST_F(PeerProtocolTest, ScrollBarStepsAreTheModels) {
    TScrollBar* bar = form->Scroll;  // -127..127
    bar->SetSmallChange(3);
    bar->SetLargeChange(40);
    bar->SetPageSize(10);
    EXPECT_EQ(PeerOf(bar).steps, (std::vector<int32_t>{3, 40, 10}));
    // A thumb of 10 covers the last 9 positions: the bar ends at 118.
    EXPECT_EQ(bar->MaxPosition(), 118);
    bar->SetPosition(127);
    EXPECT_EQ(bar->Position(), 118);
    bar->SetPageSize(0);
    std::vector<std::pair<TScrollCode, int32_t>> seen;
    bar->OnScroll = [&](TObject*, TScrollCode code, int32_t& pos) { seen.push_back({code, pos}); };
    struct Case {
        const char* name;
        int32_t from;
        TScrollCode code;
        int32_t to;
    };
    const Case cases[] = {
        {"a line down", 0, scLineDown, 3},     {"a line up", 0, scLineUp, -3},
        {"a page down", 0, scPageDown, 40},    {"a page up", 0, scPageUp, -40},
        {"a page down at the end", 120, scPageDown, 127},
        {"a page up at the start", -100, scPageUp, -127},
        {"to the top", 50, scTop, -127},       {"to the bottom", 50, scBottom, 127},
        {"the end of a scroll", 17, scEndScroll, 17},
    };
    for (const Case& c : cases) {
        bar->SetPosition(c.from);
        seen.clear();
        bar->Step(c.code);
        EXPECT_EQ(bar->Position(), c.to) << c.name;
        EXPECT_EQ(PeerOf(bar).range.back(), c.to) << c.name;
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0], std::make_pair(c.code, c.to)) << c.name;
    }
    // With a thumb, the bottom is where the thumb's far end meets Max.
    bar->SetPageSize(10);
    bar->Step(scBottom);
    EXPECT_EQ(bar->Position(), 118);
    bar->SetPageSize(0);
    // The handler has the last word, also where it keeps the position.
    bar->SetPosition(5);
    bar->OnScroll = [](TObject*, TScrollCode, int32_t& pos) { pos = 5; };
    bar->Step(scPageDown);
    EXPECT_EQ(bar->Position(), 5);
    EXPECT_EQ(PeerOf(bar).range.back(), 5);
}

// A description's steps reach the model and the peer.
TEST_F(PeerProtocolTest, TheFormDescriptionSetsSteps) {
    TTestForm other;
    std::string description = kTestFormDescription;
    const std::string at = "      Visible = False\n    end\n  end";
    description.replace(description.find(at), 0, "      SmallChange = 2\n      LargeChange = 16\n      PageSize = 8\n");
    TFormLoader::Load(other, description);
    EXPECT_EQ(other.Scroll->SmallChange(), 2);
    EXPECT_EQ(other.Scroll->LargeChange(), 16);
    EXPECT_EQ(other.Scroll->PageSize(), 8);
    EXPECT_EQ(PeerOf(other.Scroll).steps, (std::vector<int32_t>{2, 16, 8}));
    EXPECT_EQ(PeerOf(other.Bar).steps, (std::vector<int32_t>{1, 2, 0})) << "a track bar's own steps";
}

// A control deleted before its owner leaves the owner's list: the owner
// does not delete it a second time.
TEST_F(PeerProtocolTest, AControlDeletedByHandIsNotDeletedAgainByItsOwner) {
    struct Counted : TPanel {
        explicit Counted(TWinControl* owner, int& alive) : TPanel(owner), alive_(alive) { ++alive_; }
        ~Counted() override { --alive_; }
        int& alive_;
    };
    int alive = 0;
    {
        auto owner = std::make_unique<TTestForm>();
        auto* first = new Counted(owner.get(), alive);
        auto* second = new Counted(owner.get(), alive);
        first->SetParent(owner.get());
        second->SetParent(first);
        delete second;
        EXPECT_EQ(alive, 1);
        EXPECT_TRUE(first->Controls().empty());
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
