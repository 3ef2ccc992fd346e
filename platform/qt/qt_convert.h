#pragma once
// Conversions between the layer's value types and Qt's. Internal to the
// platform layer.

#include "canvas.h"
#include "colors.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <string>

inline QColor ToQColor(TColor color) { return QColor::fromRgb(ColorToPixel(color)); }

inline QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The bitmap as a Qt image over the same pixels, without a copy; it must
// not outlive the bitmap.
inline QImage QtImageView(TBitmap& bitmap) {
    return QImage(reinterpret_cast<uchar*>(bitmap.Pixels()), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                  QImage::Format_RGB32);
}
// The bitmap's rows top .. bottom as a Qt image to paint on, the same way.
inline QImage QtImageView(TBitmap& bitmap, int32_t top, int32_t bottom) {
    return QImage(reinterpret_cast<uchar*>(bitmap.Rows(top, bottom)), bitmap.Width(), bottom - top,
                  bitmap.BytesPerLine(), QImage::Format_RGB32);
}
inline QImage QtImageView(const TBitmap& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels()), bitmap.Width(), bitmap.Height(),
                  bitmap.BytesPerLine(), QImage::Format_RGB32);
}

enum class TTextSmoothing { Antialiased, Crisp };

// A font of the given face, pixel height and styles. Crisp fonts draw only
// in their own colour, with no antialiasing.
QFont ToQFont(const TFont& font, TTextSmoothing smoothing);
