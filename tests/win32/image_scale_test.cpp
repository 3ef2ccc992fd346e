// A picture on screens of several scales: the form tells the model the
// scale it is shown at, the canvas is painted at that scale, and the
// picture's window shows the bitmap one bitmap pixel per device pixel,
// unfiltered; only a picture painted at the least figure scale and shown
// smaller still is scaled, smoothly. A change of the bitmap repaints the
// device pixels that show it, and the mouse reaches the canvas pixel under
// it.

#include "image.h"
#include "model/component_fixture.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

// After the model's headers: Windows' define the VK_ names as macros.
#include "win32/win32_windows.h"

namespace {

// The canvas's own size.
constexpr int32_t kCanvasWidth = 240, kCanvasHeight = 120;

// The form on a screen of the given dpi while it lives, then on a 96-dpi
// screen again, as the other tests expect.
class ScaledForm : public TTestForm {
public:
    explicit ScaledForm(UINT dpi) : dpi_(dpi) {
        TFormLoader::Load(*this, kTestFormDescription);
        Left->SetColor(clGreen);
        Show();
        ProcessMessages();
    }
    ~ScaledForm() override { MoveToScreenOf(*this, 96); }
    void MoveToItsScreen() { MoveToScreenOf(*this, dpi_); }
    // A picture in the left panel with its canvas made at the canvas's full
    // size, which the form owns.
    TImage* AddImage() {
        auto* image = new TImage(Left);
        image->SetParent(Left);
        image->SetBounds(0, 0, kCanvasWidth, kCanvasHeight);
        image->Canvas();
        return image;
    }

private:
    UINT dpi_;
};

uint32_t Rgb(TColor c) { return ColorToPixel(c) & 0xFFFFFF; }

// What is drawn on the canvas: a diagonal, a red block and a black frame,
// in the canvas's colours only.

void DrawFigure(TCanvas& canvas) {
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(canvas.ClipRect());
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.MoveTo(0, 0);
    canvas.LineTo(kCanvasWidth - 1, kCanvasHeight - 1);
    canvas.MoveTo(3, 3);
    canvas.LineTo(kCanvasWidth - 4, 3);
    canvas.LineTo(kCanvasWidth - 4, kCanvasHeight - 4);
    canvas.LineTo(3, kCanvasHeight - 4);
    canvas.LineTo(3, 3);
    canvas.Brush.Color = clRed;
    canvas.FillRect(TRect{20, 20, 61, 51});
}

struct TScaleCase {
    const char* name;
    UINT dpi;
    // The control's size once the canvas is drawn at 240 x 120.
    int32_t width, height;
    // The device pixels that show the bitmap, and whether one bitmap pixel
    // is one device pixel.
    int32_t shownWidth, shownHeight;
    bool oneToOne;
};

const TScaleCase kScaleCases[] = {
    {"96 dpi", 96, 240, 120, 240, 120, true},
    {"120 dpi", 120, 240, 120, 300, 150, true},
    {"144 dpi", 144, 240, 120, 360, 180, true},
    {"192 dpi", 192, 240, 120, 480, 240, true},
    {"a larger control at 144 dpi", 144, 300, 200, 360, 180, true},
    {"fitted to half its size at 144 dpi", 144, 120, 60, 180, 90, true},
    {"fitted to a fifth at 96 dpi, below the least figure scale", 96, 48, 24, 48, 24, false},
    {"fitted to a fifth at 120 dpi, below the least figure scale", 120, 48, 24, 60, 30, false},
};

TEST(Win32ImageScaleTest, APictureIsShownAtTheScaleItWasPaintedFor) {
    for (const TScaleCase& c : kScaleCases) {
        SCOPED_TRACE(c.name);
        ScaledForm form(c.dpi);
        TImage* image = form.AddImage();
        DrawFigure(image->Canvas());
        form.MoveToItsScreen();
        image->SetBounds(0, 0, c.width, c.height);
        ProcessMessages();
        HWND window = WindowOf(*image);

        EXPECT_EQ(image->ScreenScale(), c.dpi / 96.0) << "the scale the form reported";
        const TBitmap& bitmap = image->Canvas().Bitmap();
        const TPainted shown = Paint(window);
        const int width = std::min(shown.width, c.shownWidth), height = std::min(shown.height, c.shownHeight);
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        std::set<uint32_t> colours;
        int differ = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                colours.insert(shown.At(x, y));
                if (c.oneToOne && (x >= bitmap.Width() || y >= bitmap.Height() ||
                                   shown.At(x, y) != (bitmap.Row(y)[x] & 0xFFFFFF)))
                    ++differ;
            }
        if (c.oneToOne) {
            EXPECT_EQ(bitmap.Width(), c.shownWidth);
            EXPECT_EQ(bitmap.Height(), c.shownHeight);
            EXPECT_EQ(differ, 0) << "device pixels that are not the bitmap's";
        } else {
            colours.erase(Rgb(clWhite));
            colours.erase(Rgb(clBlack));
            colours.erase(Rgb(clRed));
            EXPECT_FALSE(colours.empty()) << "a picture made smaller is not smoothed";
            EXPECT_EQ(colours.count(Rgb(clGreen)), 0u) << "the background shows inside the picture";
        }
        // Beyond the picture: the parent's colour.
        int beyond = 0, wrong = 0;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                if (x >= c.shownWidth || y >= c.shownHeight) {
                    ++beyond;
                    if (shown.At(x, y) != Rgb(clGreen)) ++wrong;
                }
        EXPECT_EQ(wrong, 0) << "of " << beyond << " pixels beyond the picture";
    }
}

// Each window keeps the scale of the screen it is on: a form moved to a
// screen of another scale takes it, with its pictures and its controls'
// places, and a form on another screen keeps its own.
TEST(Win32ImageScaleTest, EachWindowKeepsTheScaleOfItsScreen) {
    ScaledForm moved(192), staying(96);
    TImage* movedImage = moved.AddImage();
    TImage* stayingImage = staying.AddImage();
    moved.MoveToItsScreen();
    ProcessMessages();
    EXPECT_EQ(movedImage->ScreenScale(), 2.0);
    EXPECT_EQ(stayingImage->ScreenScale(), 1.0);
    const auto deviceWidth = [](const TControl& c) {
        RECT r{};
        GetClientRect(WindowOf(c), &r);
        return r.right;
    };
    EXPECT_EQ(deviceWidth(*movedImage), 2 * kCanvasWidth);
    EXPECT_EQ(deviceWidth(*stayingImage), kCanvasWidth);
    EXPECT_EQ(deviceWidth(*moved.Left), 2 * moved.Left->Width());
    EXPECT_EQ(deviceWidth(*staying.Left), staying.Left->Width());
}

// A change of the bitmap repaints the device pixels that show it, rounded
// outwards, and little more.
TEST(Win32ImageScaleTest, AChangeRepaintsWhereItIsShown) {
    for (const TScaleCase& c : kScaleCases) {
        SCOPED_TRACE(c.name);
        ScaledForm form(c.dpi);
        form.MoveToItsScreen();
        TImage* image = form.AddImage();
        DrawFigure(image->Canvas());
        image->SetBounds(0, 0, c.width, c.height);
        ProcessMessages();
        HWND window = WindowOf(*image);
        const TBitmap before = image->Canvas().Bitmap();
        ValidateRect(window, nullptr);

        image->Canvas().SetPixel(130, 70, clBlue);
        const TBitmap& after = image->Canvas().Bitmap();
        ASSERT_EQ(after.Width(), before.Width());
        TRect changed{after.Width(), after.Height(), 0, 0};
        for (int32_t y = 0; y < after.Height(); ++y)
            for (int32_t x = 0; x < after.Width(); ++x)
                if (after.Row(y)[x] != before.Row(y)[x]) {
                    changed.Left = std::min(changed.Left, x);
                    changed.Top = std::min(changed.Top, y);
                    changed.Right = std::max(changed.Right, x + 1);
                    changed.Bottom = std::max(changed.Bottom, y + 1);
                }
        ASSERT_LT(changed.Left, changed.Right) << "the pixel painted nothing";
        const double f = static_cast<double>(c.shownWidth) / after.Width();
        const RECT want{static_cast<LONG>(std::floor(changed.Left * f)), static_cast<LONG>(std::floor(changed.Top * f)),
                        static_cast<LONG>(std::ceil(changed.Right * f)),
                        static_cast<LONG>(std::ceil(changed.Bottom * f))};
        RECT got{};
        ASSERT_TRUE(GetUpdateRect(window, &got, FALSE)) << "nothing to repaint";
        EXPECT_TRUE(got.left <= want.left && got.top <= want.top && got.right >= want.right &&
                    got.bottom >= want.bottom)
            << "repainting " << got.left << "," << got.top << "-" << got.right << "," << got.bottom
            << " misses " << want.left << "," << want.top << "-" << want.right << "," << want.bottom;
        const LONG slack = c.oneToOne ? 0 : 1;
        EXPECT_TRUE(got.left >= want.left - slack && got.top >= want.top - slack &&
                    got.right <= want.right + slack && got.bottom <= want.bottom + slack)
            << "repainting " << got.left << "," << got.top << "-" << got.right << "," << got.bottom
            << " for " << want.left << "," << want.top << "-" << want.right << "," << want.bottom;
    }
}

// A press at a device position reaches the canvas pixel under it.
TEST(Win32ImageScaleTest, TheMouseReachesTheCanvasPixelUnderIt) {
    struct TMouseCase {
        const char* name;
        UINT dpi;
        int32_t width, height;  // the control's, once the canvas is drawn
        POINT device;           // in the picture's window
        TPoint canvas;          // the canvas pixel under it
    };
    const TMouseCase cases[] = {
        {"96 dpi", 96, 240, 120, {101, 51}, {101, 51}},
        {"120 dpi", 120, 240, 120, {126, 63}, {100, 50}},
        {"120 dpi, near the edge of canvas pixels", 120, 240, 120, {124, 62}, {99, 49}},
        {"200 %", 192, 240, 120, {201, 101}, {100, 50}},
        {"fitted to half at 144 dpi", 144, 120, 60, {90, 45}, {120, 60}},
    };
    for (const TMouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScaledForm form(c.dpi);
        form.MoveToItsScreen();
        TImage* image = form.AddImage();
        image->SetBounds(0, 0, c.width, c.height);
        std::vector<TPoint> pressed;
        image->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t x, int32_t y) {
            pressed.push_back(TPoint{x, y});
        };
        HWND window = WindowOf(*image);
        const LPARAM at = MAKELPARAM(c.device.x, c.device.y);
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(window, WM_LBUTTONUP, 0, at);
        ASSERT_EQ(pressed.size(), 1u);
        EXPECT_EQ(pressed[0].X, c.canvas.X);
        EXPECT_EQ(pressed[0].Y, c.canvas.Y);
    }
}

}  // namespace
