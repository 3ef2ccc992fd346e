#include "bitmap.h"

#include "brush_pattern.h"

#include <algorithm>
#include <memory>

TBitmap::TBitmap(int32_t width, int32_t height, uint32_t fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(new uint32_t[Count()]) {
    FillPixels(pixels_.get(), pixels_.get() + Count(), fill);
}

TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_), pixels_(new uint32_t[Count()]) {
    std::copy(other.pixels_.get(), other.pixels_.get() + Count(), pixels_.get());
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) *this = TBitmap(other);
    return *this;
}

bool TBitmap::operator==(const TBitmap& other) const {
    return width_ == other.width_ && height_ == other.height_ &&
           std::equal(pixels_.get(), pixels_.get() + Count(), other.pixels_.get());
}
