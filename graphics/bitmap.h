#pragma once
// A 32-bit bitmap the canvas draws on: width x height pixels of the form
// 0xAARRGGBB (see ColorToPixel), stored row by row without padding. The
// raster algorithms work on its rows directly; a window system shows it.
//
// A new bitmap is all of its fill, but its rows are painted in the fill
// only when first taken for painting: a figure inks a few rows of a large
// bitmap, and a fine screen's bitmap can hold tens of megabytes that would
// otherwise all be written before the first picture. A row not yet taken
// reads as the fill.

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

    // A row to paint on (and read).
    uint32_t* Row(int32_t y) {
        if (!written_[y]) WriteRow(y);
        return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_;
    }
    // A row to read.
    const uint32_t* Row(int32_t y) const {
        return written_[y] ? pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_ : blank_.get();
    }
    // Whether the row has been taken for painting; a row that has not is
    // all fill.
    bool RowTaken(int32_t y) const { return written_[y]; }
    // The pixel the bitmap was made with.
    uint32_t Fill() const { return fill_; }

    // Every pixel, row after row, BytesPerLine() apart: for those who take
    // the bitmap whole (a window system's image, a file). Every row is
    // first painted in the fill if it has not been yet, which changes no
    // pixel's value.
    uint32_t* Pixels();
    const uint32_t* Pixels() const;
    // The rows top .. bottom (within the bitmap, top < bottom), taken for
    // painting, one after the other BytesPerLine() apart: for those who
    // paint a band of rows at once (a window system's text).
    uint32_t* Rows(int32_t top, int32_t bottom);
    // Bytes from one row to the next.
    std::ptrdiff_t BytesPerLine() const { return static_cast<std::ptrdiff_t>(width_) * 4; }

    // Same size and the same pixels.
    bool operator==(const TBitmap& other) const;

private:
    std::size_t Count() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
    // Paints row y in the fill and marks it taken.
    void WriteRow(int32_t y) const;
    // Takes the rows top .. bottom that are not yet taken; their first.
    uint32_t* TakeRows(int32_t top, int32_t bottom) const;

    int32_t width_;
    int32_t height_;
    uint32_t fill_;
    // Made without being filled; a row is filled when first taken.
    std::unique_ptr<uint32_t[]> pixels_;
    // Which rows have been taken. Pixels() const takes rows too, since
    // filling a row that reads as the fill is no change to the bitmap.
    std::unique_ptr<bool[]> written_;
    // One row of the fill, what a row not yet taken reads as.
    std::unique_ptr<uint32_t[]> blank_;
};
