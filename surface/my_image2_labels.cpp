// Text placed at world points: by alignment letters, or beside a point on
// the side its offset points to.

#include "my_image2.h"

#include "checked_math.h"

namespace {

// Only a to z are changed, whatever the locale.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void TMyImage2::TextAligned(char HAlign, char VAlign, double X, double Y, int32_t DX, int32_t DY,
                            const std::string& Text) {
    int32_t sx = 0, sy = 0;
    WorldToScreen(X, Y, sx, sy);
    TCanvas& canvas = Canvas();
    const int32_t h = canvas.TextHeight(Text);
    const int32_t w = canvas.TextWidth(Text);
    // Text measures are never negative, so the integer half rounds down.
    switch (UpperAscii(HAlign)) {
    case 'L': sx = checked::Add(sx, DX); break;
    case 'R': sx = checked::Add(checked::Sub(sx, w), DX); break;
    default: sx = checked::Add(checked::Sub(sx, w / 2), DX); break;
    }
    // DY counts upwards, like world y, so it is subtracted from the pixel row.
    switch (UpperAscii(VAlign)) {
    case 'B': sy = checked::Sub(checked::Sub(sy, h), DY); break;
    case 'T': sy = checked::Sub(sy, DY); break;
    default: sy = checked::Sub(checked::Sub(sy, h / 2), DY); break;
    }
    canvas.TextOut(sx, sy, Text);
}

void TMyImage2::LabelXY(int32_t DX, int32_t DY, double X, double Y, const std::string& Text) {
    const char hAlign = DX > 0 ? 'L' : DX < 0 ? 'R' : 'C';
    const char vAlign = DY > 0 ? 'B' : DY < 0 ? 'T' : 'C';
    TextAligned(hAlign, vAlign, X, Y, DX, DY, Text);
}

void TMyImage2::LabelPt(const TRealPoint& P, int32_t DX, int32_t DY, const std::string& Text) {
    LabelXY(DX, DY, P.X, P.Y, Text);
}
