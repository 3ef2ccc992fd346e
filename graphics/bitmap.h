#pragma once
// A 32-bit bitmap the canvas draws on: width x height pixels of the form
// 0xAARRGGBB (see ColorToPixel), stored row by row without padding. The
// raster algorithms work on its rows directly; a window system shows it.

#include <cstddef>
#include <cstdint>
#include <memory>

class TBitmap {
public:
    // A bitmap of the given size (at least 1 x 1), every pixel `fill`.
    TBitmap(int32_t width, int32_t height, uint32_t fill);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    TBitmap(TBitmap&&) noexcept = default;
    TBitmap& operator=(TBitmap&&) noexcept = default;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint32_t* Row(int32_t y) { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
    const uint32_t* Row(int32_t y) const { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
    // Bytes from one row to the next.
    std::ptrdiff_t BytesPerLine() const { return static_cast<std::ptrdiff_t>(width_) * 4; }

    // Same size and the same pixels.
    bool operator==(const TBitmap& other) const;

private:
    std::size_t Count() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

    int32_t width_;
    int32_t height_;
    // Made without being filled first, then filled once (FillPixels).
    std::unique_ptr<uint32_t[]> pixels_;
};
