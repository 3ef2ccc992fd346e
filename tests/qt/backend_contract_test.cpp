// The Qt backend against the table of what every backend must show as the
// model says: hidden controls, bounds, bevels, colours, captions and the
// window's minimum size.

#include "contract/contract_form.h"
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

TEST(BackendContractTest, TheQtBackendShowsWhatTheModelSays) {
    TTestForm form;
    PrepareContractForm(form);
    form.Show();
    QApplication::processEvents();
    QApplication::setActiveWindow(QtWidget(&form));
    QApplication::processEvents();

    for (const auto& [width, lines] : kContractWidths) {
        QtWidget(&form)->resize(width, kContractHeight);
        QApplication::processEvents();
        ASSERT_EQ(form.Width(), width);
        ASSERT_EQ(form.Top1->CaptionLayout().lines.size(), lines) << width;
        QtProbe probe(form);
        const std::vector<TContractFailure> failures = CheckBackendContract(form, probe);
        EXPECT_TRUE(failures.empty()) << "at width " << width << ":\n" << ContractReport(failures);
    }
}

}  // namespace
