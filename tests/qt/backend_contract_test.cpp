// The Qt backend against the table of what every backend must show as the
// model says: hidden controls, bounds, bevels, colours, captions, the
// window's minimum size and the keys it keeps from the system.

#include "contract/contract_form.h"
#include "qt_backend.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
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
    // A key event sent to the focused widget, as Qt sends the window
    // system's: accepted, or left ignored for the system.
    bool KeyKept(TForm& form, Word key, TShiftState shift) override {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != QtWidget(&form)) target = QtWidget(&form);
        Qt::KeyboardModifiers modifiers;
        if (shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
        if (shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
        if (shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
        QKeyEvent press(QEvent::KeyPress, QtKey(key), modifiers);
        QApplication::sendEvent(target, &press);
        return press.isAccepted();
    }

    // The widget painted as a screen of the form's scale paints it: into an
    // image of that many device pixels per pixel.
    TColor DevicePixelAt(const TControl& c, TPoint p) override {
        auto it = deviceGrabs_.find(&c);
        if (it == deviceGrabs_.end()) {
            QWidget* widget = QtWidget(&c);
            const double scale = form_.ScreenScale();
            QImage image(QSize(static_cast<int>(std::ceil(widget->width() * scale)),
                               static_cast<int>(std::ceil(widget->height() * scale))),
                         QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::black);
            widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            it = deviceGrabs_.emplace(&c, image).first;
        }
        if (!it->second.rect().contains(p.X, p.Y)) return -1;
        const QColor q = it->second.pixelColor(p.X, p.Y);
        return static_cast<TColor>(q.red() | q.green() << 8 | q.blue() << 16);
    }

private:
    // Qt's key of each key the table presses.
    static int QtKey(Word key) {
        if (key >= 'A' && key <= 'Z') return Qt::Key_A + (key - 'A');
        if (key >= '0' && key <= '9') return Qt::Key_0 + (key - '0');
        if (key >= VK_F1 && key < VK_F1 + 24) return Qt::Key_F1 + (key - VK_F1);
        switch (key) {
        case VK_TAB: return Qt::Key_Tab;
        case VK_LEFT: return Qt::Key_Left;
        case VK_UP: return Qt::Key_Up;
        case VK_RIGHT: return Qt::Key_Right;
        case VK_DOWN: return Qt::Key_Down;
        case VK_OEM_PLUS: return Qt::Key_Plus;
        case VK_OEM_MINUS: return Qt::Key_Minus;
        default: ADD_FAILURE() << "no Qt key for " << key; return Qt::Key_unknown;
        }
    }
    static const TControl* ControlOf(const TWinControl& parent, const QWidget* w) {
        for (const TControl* c : parent.Controls()) {
            if (QtWidget(c) == w) return c;
            if (auto* wc = dynamic_cast<const TWinControl*>(c))
                if (const TControl* found = ControlOf(*wc, w)) return found;
        }
        return nullptr;
    }
    const TForm& form_;
    std::map<const TControl*, QImage> grabs_, deviceGrabs_;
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

// The bevels at every scale of the table, as a screen of that scale paints
// the widgets: the model tells the form its scale, as the window does.
TEST(BackendContractTest, TheQtBackendDrawsBevelsAsWideAsTheModelSaysAtEveryScale) {
    TTestForm form;
    PrepareContractForm(form);
    form.Show();
    QApplication::processEvents();
    for (const double scale : kContractScales) {
        form.WindowScaleChanged(scale);
        QtProbe probe(form);
        const std::vector<TContractFailure> failures = CheckScaledContract(form, probe);
        EXPECT_TRUE(failures.empty()) << "at scale " << scale << ":\n" << ContractReport(failures);
    }
    form.WindowScaleChanged(1.0);
}

}  // namespace
