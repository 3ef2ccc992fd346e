// A picture: the control's area in its background colour, with a <canvas>
// at its corner holding the bitmap the model told it, shown at the display
// scale. The bitmap's changes gather into one rectangle, which reaches the
// page once the event that made them has been handled. The mouse anywhere on
// the control is reported in the control's pixels; the model maps them to
// the bitmap's.

#include "image.h"
#include "web_peer.h"

#include <algorithm>
#include <vector>

namespace {

class TWebImagePeer;

// The pictures with changes not yet on the page.
std::vector<TWebImagePeer*> gChanged;

class TWebImagePeer final : public TWebPeerOf<TImagePeer> {
public:
    explicit TWebImagePeer(TImage& image) : TWebPeerOf<TImagePeer>("image"), image_(image) {}
    ~TWebImagePeer() override { std::erase(gChanged, this); }

    void SetBitmap(const TBitmap* bitmap, double displayScale) override {
        bitmap_ = bitmap;
        web_set_picture(Id(), bitmap ? bitmap->Width() : 0, bitmap ? bitmap->Height() : 0, displayScale);
        if (bitmap) BitmapChanged(TRect{0, 0, bitmap->Width(), bitmap->Height()});
    }
    void BitmapChanged(const TRect& r) override {
        if (changed_.Left >= changed_.Right || changed_.Top >= changed_.Bottom) {
            changed_ = r;
            if (std::find(gChanged.begin(), gChanged.end(), this) == gChanged.end()) gChanged.push_back(this);
        } else {
            changed_ = TRect{std::min(changed_.Left, r.Left), std::min(changed_.Top, r.Top),
                             std::max(changed_.Right, r.Right), std::max(changed_.Bottom, r.Bottom)};
        }
    }
    void SetBackground(TColor color) override { web_set_color(Id(), CssColor(color).c_str()); }

    // Sends the changed rectangle of the bitmap to the page.
    void ShowChanges() {
        const TRect r = changed_;
        changed_ = TRect{};
        if (!bitmap_) return;
        const int left = std::max(r.Left, 0), top = std::max(r.Top, 0);
        const int right = std::min(r.Right, bitmap_->Width()), bottom = std::min(r.Bottom, bitmap_->Height());
        if (right <= left || bottom <= top) return;
        // The page's canvas takes the bytes R, G, B, A: on this little-endian
        // machine the word 0xAABBGGRR.
        rgba_.resize(static_cast<std::size_t>(right - left) * (bottom - top));
        uint32_t* out = rgba_.data();
        for (int y = top; y < bottom; ++y) {
            const uint32_t* row = bitmap_->Row(y);
            for (int x = left; x < right; ++x) {
                const uint32_t p = row[x];  // 0xAARRGGBB
                *out++ = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
            }
        }
        web_put_pixels(Id(), reinterpret_cast<const uint8_t*>(rgba_.data()), left, top, right, bottom);
    }

    TImage& Image() const { return image_; }

private:
    TImage& image_;
    const TBitmap* bitmap_ = nullptr;
    TRect changed_;
    std::vector<uint32_t> rgba_;
};

TWebImagePeer* Picture(int id) { return dynamic_cast<TWebImagePeer*>(WebElement(id)); }

}  // namespace

std::unique_ptr<TImagePeer> MakeWebImagePeer(TImage& image) { return std::make_unique<TWebImagePeer>(image); }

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
