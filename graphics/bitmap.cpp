#include "bitmap.h"

#include "brush_pattern.h"

#include <algorithm>
#include <memory>

TBitmap::TBitmap(int32_t width, int32_t height, uint32_t fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      fill_(fill),
      pixels_(new uint32_t[Count()]),
      written_(new bool[static_cast<std::size_t>(height_)]()),
      blank_(new uint32_t[static_cast<std::size_t>(width_)]) {
    FillPixels(blank_.get(), blank_.get() + width_, fill);
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap(other.width_, other.height_, other.fill_) {
    for (int32_t y = 0; y < height_; ++y)
        if (other.written_[y]) std::copy(other.Row(y), other.Row(y) + width_, Row(y));
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) *this = TBitmap(other);
    return *this;
}

void TBitmap::WriteRow(int32_t y) const {
    uint32_t* row = pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_;
    FillPixels(row, row + width_, fill_);
    written_[y] = true;
}

uint32_t* TBitmap::TakeRows(int32_t top, int32_t bottom) const {
    for (int32_t y = top; y < bottom; ++y)
        if (!written_[y]) WriteRow(y);
    return pixels_.get() + static_cast<std::ptrdiff_t>(top) * width_;
}

uint32_t* TBitmap::Rows(int32_t top, int32_t bottom) { return TakeRows(top, bottom); }

uint32_t* TBitmap::Pixels() { return TakeRows(0, height_); }

const uint32_t* TBitmap::Pixels() const { return TakeRows(0, height_); }

bool TBitmap::operator==(const TBitmap& other) const {
    if (width_ != other.width_ || height_ != other.height_) return false;
    for (int32_t y = 0; y < height_; ++y)
        if (!std::equal(Row(y), Row(y) + width_, other.Row(y))) return false;
    return true;
}
