// A picture: the control's area in its background colour, with a sheet of
// tiles at its corner holding the bitmap the model told it, in the bitmap's
// own (device) pixels, shown at the CSS size the model asked for. The
// bitmap's changes gather into one rectangle, which reaches the page once
// the event that made them has been handled, tile by tile: the page's tiles
// keep the bitmap's pixels themselves, so no second copy of the whole bitmap
// is kept here. The mouse anywhere on the control is reported in the
// control's pixels; the model maps them to the bitmap's.

#include "image.h"
#include "web_peer.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

class TWebImagePeer;

// Every picture, and the pictures with changes not yet on the page.
std::vector<TWebImagePeer*> gPictures;
std::vector<TWebImagePeer*> gChanged;

// The side of the page's tiles, in bitmap pixels: a tile holds 1 MB.
constexpr int kTilePixels = 512;

// The most pixels one band of a change carries to the page: 256 KB.
constexpr std::size_t kBandPixels = 65536;

// Bitmap pixels (0xAARRGGBB) as the page's canvas takes them: the bytes R,
// G, B, A, on this little-endian machine the word 0xAABBGGRR; opaque. Two
// pixels at a time, the bulk of a start-up on a fine screen.
void ToCanvasPixels(const uint32_t* from, uint32_t* to, std::size_t count) {
    std::size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        uint64_t p;
        std::memcpy(&p, from + i, sizeof p);
        p = 0xFF000000FF000000u | (p & 0x0000FF000000FF00u) | ((p & 0x000000FF000000FFu) << 16) |
            ((p >> 16) & 0x000000FF000000FFu);
        std::memcpy(to + i, &p, sizeof p);
    }
    for (; i < count; ++i) {
        const uint32_t p = from[i];
        to[i] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
}

class TWebImagePeer final : public TWebPeerOf<TImagePeer> {
public:
    explicit TWebImagePeer(TImage& image) : TWebPeerOf<TImagePeer>("image"), image_(image) {
        gPictures.push_back(this);
    }
    ~TWebImagePeer() override {
        std::erase(gChanged, this);
        std::erase(gPictures, this);
    }

    void SetBitmap(const TBitmap* bitmap, double shown) override {
        bitmap_ = bitmap;
        shown_ = shown;
        TellPicture();
    }
    void BitmapChanged(const TRect& r) override {
        if (changed_.Empty() && std::find(gChanged.begin(), gChanged.end(), this) == gChanged.end())
            gChanged.push_back(this);
        changed_ = UnionRect(changed_, r);
    }
    void SetBackground(TColor color) override { web_set_color(Id(), CssColor(color).c_str()); }
    void SetTouchDrag(TTouchDrag drag) override {
        web_set_touch_drag(Id(), drag == TTouchDrag::Picture ? "picture" : "page");
    }
    void SetDataTable(const TDataTable& table) override {
        const auto joined = [](const std::vector<std::string>& cells) {
            std::string s;
            for (std::size_t i = 0; i < cells.size(); ++i) s += (i ? "\x1f" : "") + cells[i];
            return s;
        };
        std::string rows;
        for (std::size_t i = 0; i < table.rows.size(); ++i) rows += (i ? "\x1e" : "") + joined(table.rows[i]);
        web_set_table(Id(), table.caption.c_str(), joined(table.headings).c_str(), rows.c_str());
    }

    // Sends the changed rectangle of the bitmap to the page.
    void ShowChanges() {
        TRect r = changed_;
        changed_ = TRect{};
        if (!bitmap_) return;
        // A bitmap painted anew at another size, shown at the same scale,
        // comes with no word of its own: the page's sheet takes the new
        // size, and all of its pixels.
        if (bitmap_->Width() != toldWidth_ || bitmap_->Height() != toldHeight_) {
            TellPicture();
            r = changed_;
            changed_ = TRect{};
        }
        const int left = std::max(r.Left, 0), top = std::max(r.Top, 0);
        const int right = std::min(r.Right, bitmap_->Width()), bottom = std::min(r.Bottom, bitmap_->Height());
        if (right <= left || bottom <= top) return;
        // The whole bitmap starts as the page's sheet in the bitmap's fill,
        // which needs no tiles where it is all fill: a new picture on a
        // fine screen is mostly that.
        const bool whole = left == 0 && top == 0 && right == bitmap_->Width() && bottom == bitmap_->Height();
        if (whole) FillOnPage(TRect{left, top, right, bottom}, bitmap_->Fill());
        // Then tile by tile: a part all of one colour the page paints
        // itself. Of any other part, only the box around the pixels that are
        // not the bitmap's fill goes as pixels; around that box the page
        // paints the fill, where the sheet was not just made of it.
        for (int y = top - top % kTilePixels; y < bottom; y += kTilePixels) {
            const int y0 = std::max(y, top), y1 = std::min(y + kTilePixels, bottom);
            for (int x = left - left % kTilePixels; x < right; x += kTilePixels) {
                const TRect part{std::max(x, left), y0, std::min(x + kTilePixels, right), y1};
                uint32_t pixel = 0;
                if (OneColour(part, pixel)) {
                    if (!whole || pixel != bitmap_->Fill()) FillOnPage(part, pixel);
                    continue;
                }
                const TRect ink = InkBox(part);
                if (!whole) {
                    const uint32_t fill = bitmap_->Fill();
                    FillOnPage(TRect{part.Left, part.Top, part.Right, ink.Top}, fill);
                    FillOnPage(TRect{part.Left, ink.Bottom, part.Right, part.Bottom}, fill);
                    FillOnPage(TRect{part.Left, ink.Top, ink.Left, ink.Bottom}, fill);
                    FillOnPage(TRect{ink.Right, ink.Top, part.Right, ink.Bottom}, fill);
                }
                PutRows(ink.Left, ink.Top, ink.Right, ink.Bottom);
            }
        }
        if (whole) web_picture_whole(Id());
    }

    TImage& Image() const { return image_; }
    // The CSS pixels the picture covers where it is shown whole: its canvas
    // at the display scale; 0 before it has a canvas.
    double ShownArea() const {
        if (!image_.HasCanvas()) return 0.0;
        const double fit = image_.DisplayScale();
        const TCanvas& canvas = image_.Canvas();
        return canvas.Width() * fit * canvas.Height() * fit;
    }
    // The bytes the bitmap and the band buffer hold, for the page's report
    // of memory.
    std::size_t BitmapBytes() const {
        return bitmap_ ? static_cast<std::size_t>(bitmap_->BytesPerLine()) * bitmap_->Height() : 0;
    }
    std::size_t BufferBytes() const { return rgba_.capacity() * sizeof(uint32_t); }

private:
    // Whether the bitmap's rectangle is all of one colour, and which.
    bool OneColour(const TRect& r, uint32_t& pixel) const {
        pixel = bitmap_->Row(r.Top)[r.Left];
        for (int y = r.Top; y < r.Bottom; ++y) {
            if (!bitmap_->RowTaken(y)) {
                if (bitmap_->Fill() != pixel) return false;
                continue;
            }
            const uint32_t* row = bitmap_->Row(y);
            if (std::any_of(row + r.Left, row + r.Right, [pixel](uint32_t p) { return p != pixel; })) return false;
        }
        return true;
    }

    // The least box of the rectangle that holds every pixel of it that is
    // not the bitmap's fill; the rectangle is not all fill.
    TRect InkBox(const TRect& r) const {
        const uint32_t fill = bitmap_->Fill();
        const auto ink = [fill](uint32_t p) { return p != fill; };
        TRect box{r.Right, r.Bottom, r.Left, r.Top};
        for (int y = r.Top; y < r.Bottom; ++y) {
            if (!bitmap_->RowTaken(y)) continue;
            const uint32_t* row = bitmap_->Row(y);
            const uint32_t* first = std::find_if(row + r.Left, row + r.Right, ink);
            if (first == row + r.Right) continue;
            const auto last = std::find_if(std::make_reverse_iterator(row + r.Right),
                                           std::make_reverse_iterator(first), ink);
            box.Left = std::min(box.Left, static_cast<int>(first - row));
            box.Right = std::max(box.Right, static_cast<int>(last.base() - row));
            box.Top = std::min(box.Top, y);
            box.Bottom = y + 1;
        }
        return box;
    }

    // The page paints the rectangle, where it is not empty, in one colour.
    void FillOnPage(const TRect& r, uint32_t pixel) const {
        if (!r.Empty())
            web_fill_pixels(Id(), CssColor(PixelToColor(pixel)).c_str(), r.Left, r.Top, r.Right, r.Bottom);
    }

    // Sends the bitmap's rows top..bottom from left to right, in bands
    // through one buffer of at most kBandPixels, kept for the next change.
    void PutRows(int left, int top, int right, int bottom) {
        const std::size_t width = static_cast<std::size_t>(right - left);
        const int band = static_cast<int>(std::max<std::size_t>(kBandPixels / width, 1));
        const std::size_t needed = width * static_cast<std::size_t>(std::min(band, bottom - top));
        if (rgba_.size() < needed) {
            rgba_.reserve(std::max(needed, kBandPixels));
            rgba_.resize(needed);
        }
        for (int first = top; first < bottom; first += band) {
            const int last = std::min(first + band, bottom);
            for (int y = first; y < last; ++y)
                ToCanvasPixels(bitmap_->Row(y) + left, rgba_.data() + (y - first) * width, width);
            web_put_pixels(Id(), reinterpret_cast<const uint8_t*>(rgba_.data()), left, first, right, last);
        }
    }

    // Tells the page the bitmap's size and scale; all of it is to be sent.
    void TellPicture() {
        toldWidth_ = bitmap_ ? bitmap_->Width() : 0;
        toldHeight_ = bitmap_ ? bitmap_->Height() : 0;
        web_set_picture(Id(), toldWidth_, toldHeight_, shown_, kTilePixels);
        if (bitmap_) BitmapChanged(TRect{0, 0, toldWidth_, toldHeight_});
    }

    TImage& image_;
    const TBitmap* bitmap_ = nullptr;
    double shown_ = 1.0;
    int toldWidth_ = 0, toldHeight_ = 0;
    TRect changed_;
    std::vector<uint32_t> rgba_;
};

TWebImagePeer* Picture(int id) { return dynamic_cast<TWebImagePeer*>(WebElement(id)); }

}  // namespace

std::unique_ptr<TImagePeer> MakeWebImagePeer(TImage& image) { return std::make_unique<TWebImagePeer>(image); }

// Whether the page shows a picture one bitmap pixel per device pixel at the
// device scale it has now, pinch zoom included: the model's rule, which the
// page's script asks whenever the scale moves.
extern "C" EMSCRIPTEN_KEEPALIVE int mordune_shown_one_to_one(double shown, double deviceScale) {
    return ShownOneToOne(shown, deviceScale) ? 1 : 0;
}

double LargestPictureArea() {
    double largest = 0.0;
    for (const TWebImagePeer* picture : gPictures) largest = std::max(largest, picture->ShownArea());
    return largest;
}

std::size_t PictureBitmapBytes() {
    std::size_t bytes = 0;
    for (const TWebImagePeer* picture : gPictures) bytes += picture->BitmapBytes();
    return bytes;
}

std::size_t PictureBufferBytes() {
    std::size_t bytes = 0;
    for (const TWebImagePeer* picture : gPictures) bytes += picture->BufferBytes();
    return bytes;
}

void ShowChangedPictures() {
    std::vector<TWebImagePeer*> changed;
    changed.swap(gChanged);
    for (TWebImagePeer* picture : changed) picture->ShowChanges();
}

void PictureMouseDown(int id, TMouseButton button, TShiftState shift, double x, double y) {
    if (TWebImagePeer* picture = Picture(id)) picture->Image().MouseDown(button, shift, x, y);
}

void PictureMouseMove(int id, TShiftState shift, double x, double y) {
    if (TWebImagePeer* picture = Picture(id)) picture->Image().MouseMove(shift, x, y);
}

void PictureMouseUp(int id, TMouseButton button, TShiftState shift, double x, double y) {
    if (TWebImagePeer* picture = Picture(id)) picture->Image().MouseUp(button, shift, x, y);
}
