#include "bitmap.h"

#include <algorithm>

TBitmap::TBitmap(int32_t width, int32_t height, uint32_t fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}
