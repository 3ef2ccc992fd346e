// The Qt backend against the table of what every backend must show as the
// model says: hidden controls, bounds, bevels, colours, captions and the
// window's minimum size.

#include "contract/backend_contract.h"
#include "model/component_fixture.h"
#include "qt_backend.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

class QtProbe : public TBackendProbe {
public:
    explicit QtProbe(const TForm& form) : form_(form) {}

    bool Shown(const TControl& c) override { return QtWidget(&c)->isVisible(); }
    const TControl* HitAt(const TForm& form, TPoint p) override {
        for (QWidget* w = QtWidget(&form)->childAt(p.X, p.Y); w; w = w->parentWidget())
            if (const TControl* c = ControlOf(form, w)) return c;
        return nullptr;
    }
    bool TakesFocus(TControl& c) override {
        QtWidget(&c)->setFocus();
        QApplication::processEvents();
        return QtWidget(&c)->hasFocus();
    }
    TRect Bounds(const TControl& c) override {
        const QRect g = QtWidget(&c)->geometry();
        return TRect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
    }
    TColor PixelAt(const TControl& c, TPoint p) override {
        auto it = grabs_.find(&c);
        if (it == grabs_.end()) it = grabs_.emplace(&c, QtWidget(&c)->grab().toImage()).first;
        const QColor q = it->second.pixelColor(p.X, p.Y);
        return static_cast<TColor>(q.red() | q.green() << 8 | q.blue() << 16);
    }
    TPoint MinimumSize(const TForm& form) override {
        const QSize s = QtWidget(&form)->minimumSize();
        return TPoint{s.width(), s.height()};
    }

private:
    static const TControl* ControlOf(const TWinControl& parent, const QWidget* w) {
        for (const TControl* c : parent.Controls()) {
            if (QtWidget(c) == w) return c;
            if (auto* wc = dynamic_cast<const TWinControl*>(c))
                if (const TControl* found = ControlOf(*wc, w)) return found;
        }
        return nullptr;
    }
    const TForm& form_;
    std::map<const TControl*, QImage> grabs_;
};

std::string Report(const std::vector<TContractFailure>& failures) {
    std::string s;
    for (const TContractFailure& f : failures) s += f.caseName + ": " + f.what + "\n";
    return s;
}

TEST(BackendContractTest, TheQtBackendShowsWhatTheModelSays) {
    TTestForm form;
    form.Load(kTestFormDescription);
    form.SetMinimumClientSize(300, 200);
    TFont mincho;
    mincho.Name = "ＭＳ Ｐ明朝";
    mincho.Size = 18;
    form.Top1->SetFont(mincho);
    form.Top1->SetColor(clWhite);
    form.Top1->SetAlignment(taLeftJustify);
    form.Top1->SetCaption("問題：\u3000長方形ABCDの面積の値と辺CDの長さの値はどちらが大きいでしょうか？");
    form.Top2->SetFont(mincho);
    form.Top2->SetBevelOuter(bvLowered);
    form.Top2->SetCaption("結論：\u3000２組の長方形");
    form.Foot->SetBevelOuter(bvRaised);
    form.Show();
    QApplication::processEvents();
    QApplication::setActiveWindow(QtWidget(&form));
    QApplication::processEvents();

    // At the design size, where the question is set smaller; narrower,
    // where it wraps; and wide, where it is set in its own size.
    for (const auto& [width, lines] : {std::pair{737, 1}, std::pair{420, 2}, std::pair{1500, 1}}) {
        QtWidget(&form)->resize(width, 427);
        QApplication::processEvents();
        ASSERT_EQ(form.Width(), width);
        ASSERT_EQ(form.Top1->CaptionLayout().lines.size(), static_cast<std::size_t>(lines)) << width;
        QtProbe probe(form);
        const std::vector<TContractFailure> failures = CheckBackendContract(form, probe);
        EXPECT_TRUE(failures.empty()) << "at width " << width << ":\n" << Report(failures);
    }
}

}  // namespace
