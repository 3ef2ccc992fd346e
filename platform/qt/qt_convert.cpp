#include "qt_convert.h"

#include <algorithm>

QFont ToQFont(const TFont& font, TTextSmoothing smoothing) {
    QFont f;
    if (!font.Name.empty()) {
        // The registered stand-in is asked for by its own name. Asked for a
        // face that is not installed, or for a list of faces, Qt would search
        // fontconfig's whole fallback list, which costs more than the rest of
        // the start-up together.
        f.setFamily(QFont::substitute(ToQString(font.Name)));
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    // Qt's metrics overflow for glyphs tens of thousands of pixels high.
    constexpr int32_t kLargestPixels = 8192;
    f.setPixelSize(std::clamp(font.PixelHeight(), 1, kLargestPixels));
    f.setBold(font.Style.Contains(fsBold));
    f.setItalic(font.Style.Contains(fsItalic));
    f.setUnderline(font.Style.Contains(fsUnderline));
    f.setStrikeOut(font.Style.Contains(fsStrikeOut));
    if (smoothing == TTextSmoothing::Crisp)
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return f;
}
