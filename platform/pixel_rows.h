#pragma once
// Direct access to the scanlines of a 32-bit bitmap (Format_RGB32), for the
// raster algorithms: they read and write whole rows through plain pointers
// instead of going through the image one pixel call at a time.

#include <QImage>

#include <cstddef>
#include <cstdint>

class TPixelRows {
public:
    // The image must be 32 bits per pixel. It is detached once here, so the
    // row pointers stay valid while nothing else touches the image.
    explicit TPixelRows(QImage& image)
        : bits_(image.bits()),
          stride_(static_cast<std::ptrdiff_t>(image.bytesPerLine())),
          width_(image.width()),
          height_(image.height()) {}

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint32_t* Row(int32_t y) const { return reinterpret_cast<uint32_t*>(bits_ + y * stride_); }

private:
    uchar* bits_;
    std::ptrdiff_t stride_;
    int32_t width_;
    int32_t height_;
};
