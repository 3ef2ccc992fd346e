// The form's window is the page's viewport: the form is laid out at the
// viewport's size when it is shown and whenever the viewport is resized (a
// window resized, a device turned). Which layout suits that size is the
// form's own choice. The page's title is the form's caption.
//
// The window's screen scale is the browser's device pixels per CSS pixel
// times the page's pinch zoom, told to the form when it is placed and
// whenever either changes, so that pictures are painted for the pixels that
// show them.

#include "form.h"
#include "web_peer.h"

#include <algorithm>
#include <cmath>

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

// The window the page shows: the first form's, which is the main form.
TWebFormPeer* gWindow = nullptr;

class TWebFormPeer final : public TWebPeerOf<TFormPeer> {
public:
    explicit TWebFormPeer(TForm& form) : TWebPeerOf<TFormPeer>("form"), form_(form) {
        if (!gWindow) gWindow = this;
    }
    ~TWebFormPeer() override {
        if (gWindow == this) gWindow = nullptr;
    }

    // The viewport is the window's place, whatever the model asks for.
    void SetBounds(const TRect&) override {}
    void SetCaption(const std::string& caption) override { web_set_text(Id(), caption.c_str()); }
    void SetColor(TColor color) override { web_set_color(Id(), CssColor(color).c_str()); }
    void ShowMaximized() override { FillViewport(); }
    void ShowNormal(const TRect&) override { FillViewport(); }
    void ShowMinimized() override {}
    void SetGeometry(const TRect&) override {}
    TRect Geometry() const override { return viewport_; }
    void Activate() override {}
    void Close() override {
        EndWebPage();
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

bool WindowKey(Word key, TShiftState shift) { return gWindow && !WebPageEnded() && gWindow->Key(key, shift); }

void ViewportResized() {
    // A resize before the window was shown is taken when it is.
    if (gWindow && !WebPageEnded() && gWindow->Placed()) gWindow->FillViewport();
}

void ScreenScaleChangedOnPage() {
    // A change before the window was shown is taken when it is.
    if (gWindow && !WebPageEnded() && gWindow->Placed()) gWindow->TellScale();
}
