// Text on the canvas: drawn by Qt's text engine, but with antialiasing off so
// that every glyph pixel is exactly the font colour.

#include "canvas.h"

#include "brush_fill.h"
#include "qt_convert.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QFont CanvasFont(const TFont& font) { return ToQFont(font, TTextSmoothing::Crisp); }

}  // namespace

int32_t TFont::PixelHeight() const {
    // 96 pixels per inch, 72 points per inch; halves round away from zero.
    const long long pixels = std::llround(static_cast<double>(Size) * 96.0 / 72.0);
    return static_cast<int32_t>(std::clamp<long long>(pixels, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

int32_t TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(CanvasFont(Font)).horizontalAdvance(ToQString(text));
}

int32_t TCanvas::TextHeight(const std::string&) const { return QFontMetrics(CanvasFont(Font)).height(); }

void TCanvas::TextOut(int32_t X, int32_t Y, const std::string& text) {
    Record({TCanvasCall::TextOut, X, Y, 0, fsSurface, text});

    const QFont font = CanvasFont(Font);
    const QFontMetrics metrics(font);
    const QString qtext = ToQString(text);
    const int64_t width = metrics.horizontalAdvance(qtext), height = metrics.height();
    // Glyphs may reach beyond their cell (italics, overhanging letters), by
    // less than the line height.
    const int64_t left = int64_t{X} - height, top = int64_t{Y} - height;
    const int64_t right = int64_t{X} + width + height, bottom = int64_t{Y} + 2 * height;
    if (right <= 0 || bottom <= 0 || left >= Width() || top >= Height()) return;

    if (Brush.Style == bsSolid) {
        const TRect cell{X, Y, static_cast<int32_t>(std::min<int64_t>(X + width, Width())),
                         static_cast<int32_t>(std::min<int64_t>(Y + height, Height()))};
        FillRectWithBrush(bitmap_, cell, TBrushPaint{ColorToPixel(Brush.Color), bsSolid});
    }
    {
        QImage view = QtImageView(bitmap_);
        QPainter painter(&view);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(QPoint(X, Y + metrics.ascent()), qtext);
    }
    Changed(TRect{static_cast<int32_t>(std::max<int64_t>(left, 0)), static_cast<int32_t>(std::max<int64_t>(top, 0)),
                  static_cast<int32_t>(std::min<int64_t>(right, Width())),
                  static_cast<int32_t>(std::min<int64_t>(bottom, Height()))});
}
