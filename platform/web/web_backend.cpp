// The web backend: the page's events handed to the component model, and the
// canvas's text drawn by the browser. The peers are in web_peers.cpp.

#include "web_backend.h"

#include "application.h"
#include "button.h"
#include "colors.h"
#include "form.h"
#include "image.h"
#include "text_rasterizer.h"
#include "web_input.h"
#include "web_page.h"
#include "web_peers.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

TForm* gMainForm = nullptr;

// The browser's text, made crisp by the page: every glyph pixel is exactly
// the font colour.
class WebText : public TTextRasterizer {
public:
    int32_t Width(const TFont& font, const std::string& text) override {
        return web_text_width(CssFont(font).c_str(), text.c_str());
    }
    int32_t LineHeight(const TFont& font) override { return web_text_height(CssFont(font).c_str()); }
    void Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) override {
        web_draw_text(bitmap.Row(0), bitmap.Width(), bitmap.Height(), x, y, CssFont(font).c_str(), text.c_str(),
                      ColorToPixel(font.Color));
    }
};

WebText gText;

// Maps a page position on a picture to its bitmap pixel and raises the
// event through the application's dispatcher.
template <class Raise>
void ReportMouse(int id, Raise raise, double x, double y) {
    if (auto* image = dynamic_cast<TImage*>(WebControl(id))) {
        const TPoint p = image->BitmapPixelAt(x, y);
        Dispatch([&] { raise(image, p); });
    }
    FinishWebEvent();
}

}  // namespace

extern "C" {

// A key pressed on the page, by the browser's name and code of the key;
// returns 1 when the model took it.
EMSCRIPTEN_KEEPALIVE int mordune_key(const char* key, const char* code, int shift, int alt, int ctrl) {
    if (!gMainForm || WebPageEnded()) return 0;
    const bool taken = gMainForm->RouteKey(KeyFromPage(key, code), ShiftFromPage(shift, alt, ctrl, 0));
    FinishWebEvent();
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mordune_click(int id) {
    if (auto* button = dynamic_cast<TButton*>(WebControl(id))) button->Click();
    FinishWebEvent();
}

// The mouse on a picture, at x, y in the element's pixels, with the DOM's
// values of the mouse event (see web_input.h).
EMSCRIPTEN_KEEPALIVE void mordune_mouse_down(int id, int button, int shift, int alt, int ctrl, int buttons, double x,
                                             double y) {
    ReportMouse(id, [&](TImage* image, TPoint p) {
        if (image->OnMouseDown)
            image->OnMouseDown(image, MouseButtonFromPage(button), ShiftFromPage(shift, alt, ctrl, buttons), p.X, p.Y);
    }, x, y);
}

EMSCRIPTEN_KEEPALIVE void mordune_mouse_move(int id, int shift, int alt, int ctrl, int buttons, double x, double y) {
    ReportMouse(id, [&](TImage* image, TPoint p) {
        if (image->OnMouseMove) image->OnMouseMove(image, ShiftFromPage(shift, alt, ctrl, buttons), p.X, p.Y);
    }, x, y);
}

EMSCRIPTEN_KEEPALIVE void mordune_mouse_up(int id, int button, int shift, int alt, int ctrl, int buttons, double x,
                                           double y) {
    ReportMouse(id, [&](TImage* image, TPoint p) {
        if (image->OnMouseUp)
            image->OnMouseUp(image, MouseButtonFromPage(button), ShiftFromPage(shift, alt, ctrl, buttons), p.X, p.Y);
    }, x, y);
}

// The viewport was resized: the width and height are read from the page.
EMSCRIPTEN_KEEPALIVE void mordune_resize(int, int) {
    if (!gMainForm || WebPageEnded()) return;
    WebViewportChanged(*gMainForm);
    FinishWebEvent();
}

}  // extern "C"

void TWebBackend::Initialize(int&, char**, bool) { SetTextRasterizer(&gText); }

int TWebBackend::Run() {
    if (TApplication* app = Application()) gMainForm = app->MainForm();
    FinishWebEvent();
    return 0;
}

void TWebBackend::Terminate() { web_close(); }

void TWebBackend::ShowError(const std::string& message) { web_show_error(message.c_str()); }

TRect TWebBackend::ScreenArea() const { return TRect{0, 0, web_viewport_width(), web_viewport_height()}; }

std::unique_ptr<TFormPeer> TWebBackend::CreateFormPeer(TForm& form) {
    gMainForm = gMainForm ? gMainForm : &form;
    return MakeWebFormPeer(form);
}

std::unique_ptr<TControlPeer> TWebBackend::CreatePeer(TPeerKind kind, TControl& control) {
    return MakeWebPeer(kind, control);
}
