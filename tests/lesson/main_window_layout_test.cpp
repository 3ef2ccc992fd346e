// The main window as its description lays it out: at the design size, opened
// maximised on a 1600 x 1000 screen, and restored again.

#include "qt_backend.h"
#include "qt_convert.h"
#include "form_main.h"

#include "application.h"
#include "panel.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Layout {
    int32_t clientWidth, clientHeight;
};

void ExpectLayout(const TFormMain& f, Layout l) {
    SCOPED_TRACE(testing::Message() << l.clientWidth << " x " << l.clientHeight);
    EXPECT_EQ(f.Width(), l.clientWidth);
    EXPECT_EQ(f.Height(), l.clientHeight);
    // The right-hand column keeps its width; the image panel takes the rest.
    EXPECT_EQ(f.PanelMain->Width(), 109);
    EXPECT_EQ(f.PanelMain->Left(), l.clientWidth - 109);
    EXPECT_EQ(f.PanelMain->Height(), l.clientHeight);
    EXPECT_EQ(f.PanelImage->Width(), l.clientWidth - 109);
    // Text panels stacked inside the image panel's 1-px bevel.
    EXPECT_EQ(f.PanelToi->Top(), 1);
    EXPECT_EQ(f.PanelToi->Height(), 41);
    EXPECT_EQ(f.PanelHint->Top(), 42);
    EXPECT_EQ(f.PanelHint->Height(), 41);
    EXPECT_EQ(f.PanelHint->Width(), l.clientWidth - 109 - 2);
    // "次へ" at its fixed place; "終了" flush right in the 50-px foot.
    EXPECT_EQ(f.ButtonNext->Left(), 24);
    EXPECT_EQ(f.ButtonNext->Top(), 288);
    EXPECT_EQ(f.ButtonNext->Width(), 75);
    EXPECT_EQ(f.PanelClose->Height(), 50);
    EXPECT_EQ(f.PanelClose->Top() + 50, l.clientHeight - 1);
    EXPECT_EQ(f.ButtonClose->Left() + f.ButtonClose->Width(), f.PanelClose->Width());
    EXPECT_EQ(f.ButtonClose->Top(), 1);
    // The hidden bars take no room: the surface reaches the bevel on the
    // left, right and bottom.
    if (TMyImage* image = f.Image()) {
        EXPECT_EQ(image->Left(), 1);
        EXPECT_EQ(image->Top(), 83);
        EXPECT_EQ(image->Width(), l.clientWidth - 109 - 2);
        EXPECT_EQ(image->Height(), l.clientHeight - 83 - 1);
    }
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application()->SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
        form = std::make_unique<TFormMain>();
    }
    void TearDown() override {
        form.reset();
        Application()->SetErrorDisplay(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    std::vector<std::string> errors;
    std::unique_ptr<TFormMain> form;
};

TEST_F(MainWindowTest, DescriptionGivesTheDesignLayoutAndStartValues) {
    EXPECT_EQ(form->Caption(), "「Kelvaro」プログラムのための予備知識");
    EXPECT_EQ(form->WindowState(), wsMaximized) << "set by FormCreate";
    EXPECT_EQ(form->Image(), nullptr) << "the surface comes with the first resize";
    ExpectLayout(*form, {737, 427});
    EXPECT_EQ(form->ButtonNext->Tag, 1);
    EXPECT_EQ(form->ButtonNext->Caption(), "次へ");
    EXPECT_EQ(form->ButtonClose->Caption(), "終了");
    EXPECT_EQ(form->TrackBarUnit->Position(), 20);
    EXPECT_EQ(form->TrackBarUnit->Min(), 1);
    EXPECT_EQ(form->TrackBarUnit->Max(), 63);
    EXPECT_EQ(form->ScrollBarTate->Min(), -127);
    EXPECT_EQ(form->ScrollBarYoko->Max(), 127);
    for (TControl* hidden : std::initializer_list<TControl*>{form->TrackBarUnit, form->ScrollBarYoko,
                                                              form->ScrollBarTate})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name;
    EXPECT_TRUE(form->PanelToi->Caption().empty());
    EXPECT_TRUE(form->PanelHint->Caption().empty());
}

TEST_F(MainWindowTest, OpensMaximisedAndRestoresToTheDesignSize) {
    form->Show();
    QApplication::processEvents();
    ExpectLayout(*form, {1600, 1000});
    ASSERT_NE(form->Image(), nullptr);
    EXPECT_EQ(form->Image()->Canvas().Width(), 1600 - 109 - 2) << "bitmap made at the maximised size";

    form->SetWindowState(wsNormal);
    QApplication::processEvents();
    ExpectLayout(*form, {737, 427});
    EXPECT_EQ(form->Image()->Canvas().Width(), 1600 - 109 - 2) << "the bitmap is never resized";
}

TEST_F(MainWindowTest, PanelsAskForTheirFacesAndGetJapaneseOnes) {
    struct Case {
        TControl* control;
        const char* face;
        int32_t pixels;
        bool bold;
        const char* substitute;
    };
    const Case cases[] = {
        {form->PanelToi, "ＭＳ Ｐ明朝", 24, false, "IPAPMincho"},
        {form->PanelHint, "ＭＳ Ｐ明朝", 24, false, "IPAPMincho"},
        {form->PanelMain, "ＭＳ ゴシック", 16, true, "IPAGothic"},
        {form->ButtonClose, "ＭＳ ゴシック", 16, true, "IPAGothic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Name);
        EXPECT_FALSE(c.control->ParentFont());
        EXPECT_EQ(c.control->Font().Name, c.face);
        EXPECT_EQ(c.control->Font().PixelHeight(), c.pixels);
        EXPECT_EQ(c.control->Font().Style.Contains(fsBold), c.bold);
        // A panel draws its caption in the font of its layout; a button
        // draws its text in its widget's font.
        const auto* panel = dynamic_cast<const TPanel*>(c.control);
        const QFontInfo shown(panel ? ToQFont(panel->CaptionLayout().font, TTextSmoothing::Antialiased)
                                    : QtWidget(c.control)->font());
        EXPECT_EQ(shown.family().toStdString(), c.substitute);
        EXPECT_EQ(shown.pixelSize(), c.pixels);
    }
    // The form's own face, which nothing draws in, resolves the same way.
    EXPECT_EQ(form->Font().Name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(QFontInfo(ToQFont(form->Font(), TTextSmoothing::Antialiased)).family().toStdString(), "IPAPGothic");
    // "次へ" inherits the column's face.
    EXPECT_TRUE(form->ButtonNext->ParentFont());
    EXPECT_EQ(QFontInfo(QtWidget(form->ButtonNext)->font()).family().toStdString(), "IPAGothic");
}

}  // namespace
