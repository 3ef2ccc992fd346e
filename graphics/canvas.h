#pragma once
// A raster canvas over a 32-bit bitmap. Nothing is antialiased: every pixel
// it paints is exactly the pen, brush or font colour, which the polygon fill
// and the pixel tests rely on.
//
// The canvas is drawn on in its own pixels (its width and height), and
// paints its bitmap at a device scale s, the number of screen pixels per
// canvas pixel: coordinates are the canvas's times s, pens are round(w * s)
// pixels wide and at least one, the hatches' period and stroke are scaled
// and stay anchored at the bitmap's (0, 0), fills are seeded at the pixel
// under the centre of the canvas pixel given, and text is set at s times its
// pixel size. Text in the default face (the figure's labels) is set in the
// face the program carries (label_face.h), the same on every build; text in
// a named face goes to the window system's rasterizer (text_rasterizer.h).
// At s = 1 a canvas pixel is a bitmap pixel. What was drawn since the
// canvas was last cleared whole is kept, so that a new scale paints the same
// picture again.

#include "bitmap.h"
#include "colors.h"
#include "graphics_types.h"
#include "inked_area.h"
#include "palette.h"

#include <functional>
#include <string>
#include <vector>

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// Sizes are points at 96 pixels per inch (12 points = 16 pixels) whatever the
// screen. An empty name is the default sans face.
struct TFont {
    std::string Name;
    int32_t Size = 8;
    TColor Color = clWindowText;
    TFontStyles Style;
    // Above 0, the character height in pixels, in place of Size: a caption
    // made smaller to fit its panel is set in whole pixels.
    int32_t Pixels = 0;
    // The character height in pixels.
    int32_t PixelHeight() const;
    bool operator==(const TFont&) const = default;
};

// One recorded canvas call, with its pixel arguments.
struct TCanvasCall {
    enum Kind { MoveTo, LineTo, FloodFill, TextOut };
    Kind kind;
    int32_t X;
    int32_t Y;
    TColor color = 0;             // FloodFill: the given colour
    TFillStyle fillStyle = fsSurface;
    std::string text;             // TextOut
    bool operator==(const TCanvasCall&) const = default;
};

// An optional observer of the canvas calls that order rules are about.
struct TCanvasCallLog {
    std::vector<TCanvasCall> calls;
};

class TCanvas {
public:
    // A canvas with a bitmap of its own, filled white, at the device scale.
    TCanvas(int32_t width, int32_t height, double scale = 1.0);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // The canvas's size in its own pixels.
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // The device scale the bitmap is painted at, and a new one: the bitmap
    // becomes ceil(width * s) x ceil(height * s) pixels and everything drawn
    // since the last whole clear is drawn again at s. Scales are kept
    // within kMinScale .. kMaxScale.
    double Scale() const { return scale_; }
    void SetScale(double s);
    static constexpr double kMinScale = 0.1, kMaxScale = 8.0;

    // The palette the bitmap is painted through, and a new one: everything
    // drawn since the last whole clear is painted again through it. The
    // canvas is drawn on, and read back (Pixel), in the colours drawn.
    const TPalette& Palette() const { return palette_; }
    void SetPalette(const TPalette& palette);

    // The whole bitmap.
    TRect ClipRect() const;

    void MoveTo(int32_t X, int32_t Y);
    // Draws from the pen position to (X, Y) with the pen; the end pixel is
    // left for the next line. The pen position becomes (X, Y).
    void LineTo(int32_t X, int32_t Y);
    TPoint PenPos() const { return penPos_; }
    // How far, in pixels, the pen can paint beyond the path of a line; a
    // line whose path stays farther than this outside the bitmap paints
    // nothing.
    int32_t PenReach() const;

    // Fills the rectangle with the brush. A solid fill of the whole canvas
    // clears it: what was drawn before it is forgotten.
    void FillRect(const TRect& rect);

    // Reads the pixel under the centre of a canvas pixel, as the colour that
    // was drawn there (before the palette); outside the canvas the result
    // is -1.
    TColor Pixel(int32_t X, int32_t Y) const;
    void SetPixel(int32_t X, int32_t Y, TColor color);

    // 4-connected fill with the brush. fsSurface fills the pixels of exactly
    // `color`, fsBorder those of any other colour up to `color`. A seed
    // outside the bitmap, or on `color` in border mode, fills nothing.
    void FloodFill(int32_t X, int32_t Y, TColor color, TFillStyle style);

    // Text with the font, its cell's top-left corner at (X, Y). While the
    // brush is bsSolid the cell is first painted in the brush colour.
    void TextOut(int32_t X, int32_t Y, const std::string& text);
    int32_t TextWidth(const std::string& text) const;
    int32_t TextHeight(const std::string& text) const;

    void SetCallLog(TCanvasCallLog* log) { log_ = log; }

    // Raised with the changed rectangle of the bitmap, in bitmap pixels,
    // after every change of pixels.
    std::function<void(const TRect&)> OnChange;

    // The bitmap at the device scale, for the control that shows it.
    const TBitmap& Bitmap() const { return bitmap_; }

private:
    // One drawing call kept for drawing again at another scale, with the
    // pen, brush and font it was drawn with.
    struct TDrawn {
        enum Kind { Line, Rect, Pixel, Fill, Text } kind;
        TRect at;  // Line: from (Left, Top) to (Right, Bottom); Pixel, Fill, Text: (Left, Top)
        TColor color = 0;
        TFillStyle fillStyle = fsSurface;
        std::string text;
        TPen pen;
        TBrush brush;
        TFont font;
    };
    // Paints one call on the bitmap at the present scale; returns the
    // changed rectangle of the bitmap.
    TRect Paint(const TDrawn& call);
    // Paints everything kept again on a new bitmap of the size.
    void Repaint(int32_t width, int32_t height);
    // The whole bitmap changed and counts as painted.
    void RepaintedWhole();
    // The pixel a colour is painted in.
    uint32_t Painted(TColor color) const;
    TRect PaintText(const TDrawn& call);
    void Keep(TDrawn call);
    // A new bitmap of the size, all `fill`, in place of the old one.
    void NewBitmap(int32_t width, int32_t height, uint32_t fill);
    void Changed(const TRect& rect);
    void Record(TCanvasCall call);

    int32_t width_, height_;
    double scale_ = 1.0;
    TPalette palette_;
    TBitmap bitmap_;
    TPoint penPos_;
    std::vector<TDrawn> drawn_;
    // More was drawn since the last whole clear than is kept.
    bool overflowed_ = false;
    // What the last whole clear left (its pixel) and the bitmap rectangles
    // painted since: a clear in the same colour repaints only those.
    uint32_t clearPixel_;
    TInkedArea inked_;
    TCanvasCallLog* log_ = nullptr;
};
