// The form's window is the page's viewport: the form is laid out at the
// viewport's size when it is shown and whenever the viewport is resized (a
// window resized, a device turned). Which layout suits that size is the
// form's own choice. The page's title is the form's caption.
//
// The page shows one window at a time: the one shown last of those still
// open. A window that closes leaves the page, and the one shown before it
// (if it is still open) is the page's again; whether closing a window ends
// the program is the model's to say.
//
// The window's screen scale is the browser's device pixels per CSS pixel
// times the page's pinch zoom, told to the form when it is placed and
// whenever either changes, so that pictures are painted for the pixels that
// show them.

#include "form.h"
#include "web_peer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class TWebFormPeer;

// The most device pixels a pinch zoom paints the largest picture at: 6
// million (24 MB, and as much again in the page's canvas). Zoomed further,
// the picture is shown scaled up; an unzoomed page always gets the device
// pixel ratio.
constexpr double kPinchPixels = 6e6;

// The scale the pictures are painted for.
double PageScreenScale() {
    const double ratio = web_device_pixel_ratio() > 0.0 ? web_device_pixel_ratio() : 1.0;
    const double zoom = web_pinch_zoom() > 1.0 ? web_pinch_zoom() : 1.0;
    const double area = LargestPictureArea();
    if (zoom == 1.0 || area <= 0.0) return ratio * zoom;
    return std::max(ratio, std::min(ratio * zoom, std::sqrt(kPinchPixels / area)));
}

// The windows shown and still open, the one the page shows last.
std::vector<TWebFormPeer*> gShown;

TWebFormPeer* PageWindow() { return gShown.empty() ? nullptr : gShown.back(); }

class TWebFormPeer final : public TWebPeerOf<TFormPeer> {
public:
    explicit TWebFormPeer(TForm& form) : TWebPeerOf<TFormPeer>("form"), form_(form) {}
    ~TWebFormPeer() override { std::erase(gShown, this); }

    // The viewport is the window's place, whatever the model asks for.
    void SetBounds(const TRect&) override {}
    void SetCaption(const std::string& caption) override { web_set_text(Id(), caption.c_str()); }
    void SetColor(TColor color) override { web_set_color(Id(), CssColor(color).c_str()); }
    void ShowMaximized() override { ShowOnPage(); }
    void ShowNormal(const TRect&) override { ShowOnPage(); }
    void ShowMinimized() override {}
    void SetGeometry(const TRect&) override {}
    TRect Geometry() const override { return viewport_; }
    void Activate() override {}
    // A closed window leaves the page: it is not shown again.
    void Close() override {
        std::erase(gShown, this);
        web_set_visible(Id(), 0);
        web_set_parent(Id(), 0);
        // The window shown before it, if it is still open, is the page's
        // again.
        if (TWebFormPeer* back = PageWindow(); back && back->Placed()) back->FillViewport();
        form_.WindowClosed();
    }
    void SetMinimumSize(int32_t, int32_t) override {}

    // Takes the viewport's present size and tells the form: the first time
    // it is the size the window keeps, after that a resize.
    void FillViewport() {
        const int width = web_viewport_width(), height = web_viewport_height();
        viewport_ = TRect{0, 0, width, height};
        web_set_bounds(Id(), 0, 0, width, height);
        web_set_visible(Id(), 1);
        if (placed_) {
            form_.WindowResized(width, height);
        } else {
            placed_ = true;
            // The first pictures are painted at the screen's scale at once.
            TellScale();
            form_.WindowPlaced(width, height);
        }
        // The pictures' sizes bound a pinch zoom's scale.
        TellScale();
    }
    bool Placed() const { return placed_; }
    // Makes the window the page's, in place of the one it showed.
    void ShowOnPage() {
        for (TWebFormPeer* other : gShown)
            if (other != this) web_set_visible(other->Id(), 0);
        std::erase(gShown, this);
        gShown.push_back(this);
        FillViewport();
    }
    // Tells the form the page's screen scale where it changed.
    void TellScale() {
        const double scale = PageScreenScale();
        if (scale == scale_) return;
        scale_ = scale;
        form_.WindowScaleChanged(scale);
    }
    bool Key(Word key, TShiftState shift) { return form_.RouteKey(key, shift); }

private:
    TForm& form_;
    TRect viewport_;
    bool placed_ = false;
    double scale_ = 1.0;
};

}  // namespace

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form) { return std::make_unique<TWebFormPeer>(form); }

bool WindowKey(Word key, TShiftState shift) {
    TWebFormPeer* window = PageWindow();
    return window && !WebPageEnded() && window->Key(key, shift);
}

void ViewportResized() {
    // A resize before the window was shown is taken when it is.
    TWebFormPeer* window = PageWindow();
    if (window && !WebPageEnded() && window->Placed()) window->FillViewport();
}

void ScreenScaleChangedOnPage() {
    // A change before the window was shown is taken when it is.
    TWebFormPeer* window = PageWindow();
    if (window && !WebPageEnded() && window->Placed()) window->TellScale();
}
