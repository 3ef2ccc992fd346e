// The canvas's text drawn by Qt's text engine, with antialiasing off so that
// every glyph pixel is exactly the font colour.

#include "qt_text_rasterizer.h"

#include "qt_convert.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

QFont CanvasFont(const TFont& font) { return ToQFont(font, TTextSmoothing::Crisp); }

}  // namespace

int32_t TQtTextRasterizer::Width(const TFont& font, const std::string& text) {
    return QFontMetrics(CanvasFont(font)).horizontalAdvance(ToQString(text));
}

int32_t TQtTextRasterizer::LineHeight(const TFont& font) { return QFontMetrics(CanvasFont(font)).height(); }

void TQtTextRasterizer::Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) {
    const QFont qfont = CanvasFont(font);
    const QFontMetrics metrics(qfont);
    // Only the rows around the text's line are taken for painting: a line
    // height above and below it leaves room for any glyph that reaches out.
    const auto [top, bottom] = TextRows(bitmap, y, metrics.height());
    if (top >= bottom) return;
    QImage view = QtImageView(bitmap, top, bottom);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(qfont);
    painter.setPen(ToQColor(font.Color));
    painter.drawText(QPoint(x, y - top + metrics.ascent()), ToQString(text));
}
