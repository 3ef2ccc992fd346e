#pragma once
// Colours as 32-bit values $00BBGGRR. Values with the top bit set name
// system colours, which ColorToRgb resolves.

#include <cstdint>

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor kSystemColorFlag = static_cast<TColor>(0x80000000u);
constexpr TColor clWindowText = kSystemColorFlag | 8;
constexpr TColor clBtnFace = kSystemColorFlag | 15;
constexpr TColor clWindow = kSystemColorFlag | 5;

// The plain $00BBGGRR value of a colour; system colours are resolved to the
// desktop's classic values.
TColor ColorToRgb(TColor color);

// 0xAARRGGBB with full alpha, the pixel layout of the bitmaps.
uint32_t ColorToPixel(TColor color);
TColor PixelToColor(uint32_t pixel);
