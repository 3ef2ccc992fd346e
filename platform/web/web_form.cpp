// The form's window is the page's viewport: the form is laid out at the
// viewport's size when it is shown and whenever the viewport is resized (a
// window resized, a device turned). Which layout suits that size is the
// form's own choice. The page's title is the form's caption.

#include "form.h"
#include "web_peer.h"

namespace {

class TWebFormPeer;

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
        web_close();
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
            form_.WindowPlaced(width, height);
        }
    }
    bool Placed() const { return placed_; }
    bool Key(Word key, TShiftState shift) { return form_.RouteKey(key, shift); }

private:
    TForm& form_;
    TRect viewport_;
    bool placed_ = false;
};

}  // namespace

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form) { return std::make_unique<TWebFormPeer>(form); }

bool WindowKey(Word key, TShiftState shift) { return gWindow && !WebPageEnded() && gWindow->Key(key, shift); }

void ViewportResized() {
    // A resize before the window was shown is taken when it is.
    if (gWindow && !WebPageEnded() && gWindow->Placed()) gWindow->FillViewport();
}
