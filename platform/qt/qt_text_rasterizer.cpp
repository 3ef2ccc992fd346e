// The canvas's text drawn by Qt's text engine, with antialiasing off so that
// every glyph pixel is exactly the font colour; measured in the font as the
// controls show it.

#include "qt_text_rasterizer.h"

#include "qt_convert.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

QFont CanvasFont(const TFont& font) { return ToQFont(font, TTextSmoothing::Crisp); }

// Text is measured in the font the panels paint their captions in, which
// these measures fit. The faces the forms ask for set crisp and smooth
// glyphs with the same advances and line height (the Qt tests check it),
// and each smoothing of a face is a font engine of its own, whose set-up by
// fontconfig costs more than the rest of the program's own start-up: so
// measured, the start-up makes one engine per face.
QFont MeasuredFont(const TFont& font) { return ToQFont(font, TTextSmoothing::Antialiased); }

}  // namespace

int32_t TQtTextRasterizer::Width(const TFont& font, const std::string& text) {
    return QFontMetrics(MeasuredFont(font)).horizontalAdvance(ToQString(text));
}

int32_t TQtTextRasterizer::LineHeight(const TFont& font) { return QFontMetrics(MeasuredFont(font)).height(); }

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
