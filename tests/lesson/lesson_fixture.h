#pragma once
// A fresh main form per test, shown maximised on the 1600 x 1000 test screen,
// driven as a user drives it: clicks on "次へ", keys sent to the focused
// control and mouse events sent to the surface. Errors shown by the
// application are recorded, so no error box blocks and a test can say that
// none was shown.

#include "qt_backend.h"
#include "application.h"
#include "canvas.h"
#include "form_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A failed comparison of bitmaps prints their sizes, not their pixels.
inline void PrintTo(const TBitmap& b, std::ostream* os) { *os << b.Width() << " x " << b.Height() << " bitmap"; }

class LessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application()->SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
        Open();
    }

    void TearDown() override {
        Close();
        EXPECT_TRUE(errors.empty()) << "first error shown: " << errors.front();
        Application()->SetErrorDisplay(nullptr);
    }

    // Creates and shows the form; its first resize creates the surface and
    // draws scene 0.
    void Open() {
        form = new TFormMain();
        form->Show();
        Settle();
        ASSERT_NE(form->Image(), nullptr) << "the first resize creates the surface";
    }
    void Close() {
        delete form;
        form = nullptr;
        Settle();
    }
    // A fresh form, as at start-up, for the next case of a table.
    void Reopen() {
        Close();
        Open();
    }

    // Lets the window system deliver what it has queued (resizes, activation).
    static void Settle() { QApplication::processEvents(); }

    // A left click in the middle of "次へ".
    void ClickNext() { QTest::mouseClick(QtWidget(form->ButtonNext), Qt::LeftButton); }
    void ClickNext(int times) {
        for (int i = 0; i < times; ++i) ClickNext();
    }

    // A key pressed and released where the keyboard focus is.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : QtWidget(form), key, modifiers);
    }

    // Mouse events on the surface, at surface pixels.
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers) {
        QWidget* w = QtWidget(form->Image());
        const QPointF local(x, y);
        QMouseEvent event(type, local, w->mapToGlobal(local), button, held, modifiers);
        QApplication::sendEvent(w, &event);
    }
    void Press(int x, int y, Qt::KeyboardModifiers mods = Qt::ControlModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, x, y, button, button, mods);
    }
    void Move(int x, int y, Qt::KeyboardModifiers mods = Qt::ControlModifier,
              Qt::MouseButtons held = Qt::LeftButton) {
        Mouse(QEvent::MouseMove, x, y, Qt::NoButton, held, mods);
    }
    void Release(int x, int y, Qt::KeyboardModifiers mods = Qt::ControlModifier,
                 Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton, mods);
    }

    TCanvas& Canvas() const { return form->Image()->Canvas(); }
    TColor Pixel(int x, int y) const { return Canvas().Pixel(x, y); }
    TBitmap Snapshot() const { return Canvas().Bitmap(); }
    TPoint Origin() const { return form->Image()->Origin(); }
    int32_t Tag() const { return form->ButtonNext->Tag; }

    // How many pixels of the colour lie in the rectangle.
    int Count(TColor color, const TRect& r) const {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (Pixel(x, y) == color) ++n;
        return n;
    }

    TFormMain* form = nullptr;
    std::vector<std::string> errors;
};

// A 16 x 16 box with its top-left corner at (x, y). A diagonal hatch with a
// period of 8 pixels paints exactly 2 pixels of each of its rows.
inline TRect Box16(int x, int y) { return TRect{x, y, x + 16, y + 16}; }
constexpr int kFullHatch16 = 32;
