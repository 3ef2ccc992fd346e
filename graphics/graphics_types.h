#pragma once
// Small value types shared by the canvas and the controls.

#include <algorithm>
#include <cstdint>

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

inline TPoint Point(int32_t X, int32_t Y) { return TPoint{X, Y}; }

// Left/Top inclusive, Right/Bottom exclusive.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect&) const = default;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

// The smallest rectangle that holds both; an empty one adds nothing.
inline TRect UnionRect(const TRect& a, const TRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

enum TPenStyle { psSolid, psDash, psDot, psClear };

// bsFDiagonal paints "\" lines, bsBDiagonal "/" lines; bsClear paints nothing.
enum TBrushStyle { bsSolid, bsClear, bsFDiagonal, bsBDiagonal };

enum TFillStyle { fsSurface, fsBorder };

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A set of font styles.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle style) : bits_(style) {}
    constexpr bool Contains(TFontStyle style) const { return (bits_ & style) != 0; }
    constexpr TFontStyles operator|(TFontStyle style) const { return TFontStyles(bits_ | style); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    constexpr explicit TFontStyles(unsigned bits) : bits_(static_cast<uint8_t>(bits)) {}
    uint8_t bits_ = 0;
};
