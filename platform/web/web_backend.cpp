// The web backend's peers and its half of the page's events.

#include "web_backend.h"

#include "application.h"
#include "button.h"
#include "colors.h"
#include "form.h"
#include "image.h"
#include "panel.h"
#include "ranged_control.h"
#include "text_rasterizer.h"
#include "web_page.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The element kinds the page makes.
enum TElementKind { ekForm, ekPanel, ekButton, ekImage, ekRanged };

int gNextId = 1;
std::map<int, TControl*> gControls;
// The pictures with changes not yet on the page, by peer number.
std::vector<int> gPicturesToShow;
void FlushPictures();
TForm* gMainForm = nullptr;
bool gClosed = false;

// The registered stand-ins of the faces the forms ask for, as on the
// desktop; an empty name is the default sans face.
std::string CssFamily(const std::string& name) {
    if (name.empty()) return "sans-serif";
    if (name == "ＭＳ Ｐゴシック") return "IPAPGothic, sans-serif";
    if (name == "ＭＳ Ｐ明朝") return "IPAPMincho, serif";
    if (name == "ＭＳ ゴシック") return "IPAGothic, monospace";
    return "\"" + name + "\", sans-serif";
}

std::string CssColor(TColor color) {
    char text[16];
    const uint32_t rgb = static_cast<uint32_t>(ColorToRgb(color));
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return text;
}

std::string CssFont(const TFont& font) {
    std::string css;
    if (font.Style.Contains(fsItalic)) css += "italic ";
    if (font.Style.Contains(fsBold)) css += "bold ";
    return css + std::to_string(std::max(font.PixelHeight(), 1)) + "px " + CssFamily(font.Name);
}

class WebPeer : public TFormPeer {
public:
    WebPeer(TElementKind kind, TControl& control) : id_(gNextId++), kind_(kind), control_(control) {
        gControls[id_] = &control;
        web_create(id_, kind);
    }
    ~WebPeer() override {
        gControls.erase(id_);
        web_destroy(id_);
    }
    int Id() const { return id_; }

    void SetParent(TControlPeer* parent) override {
        auto* p = dynamic_cast<WebPeer*>(parent);
        web_set_parent(id_, p ? p->id_ : 0);
    }
    void SetBounds(const TRect& r) override {
        bounds_ = r;
        web_set_bounds(id_, r.Left, r.Top, r.Width(), r.Height());
        if (kind_ == ekImage) {
            Repaint(TRect{0, 0, 1 << 30, 1 << 30});
            FlushPictures();
        }
    }
    void SetVisible(bool visible) override { web_set_visible(id_, visible); }
    void SetFont(const TFont& font) override {
        font_ = font;
        web_set_font(id_, CssFamily(font.Name).c_str(), std::max(font.PixelHeight(), 1), font.Style.Contains(fsBold),
                     font.Style.Contains(fsItalic), CssColor(font.Color).c_str());
        Repaint();
    }
    void SetText(const std::string& text) override {
        if (kind_ == ekForm) web_set_title(text.c_str());
        else web_set_text(id_, text.c_str());
    }
    void Repaint() override {
        if (auto* panel = dynamic_cast<TPanel*>(&control_))
            web_paint_panel(id_, panel->Caption().c_str(), CssColor(panel->Color()).c_str(), panel->BevelOuter(),
                            panel->BevelInner(), panel->Alignment());
    }
    // Changes gather into one rectangle, which reaches the page when the
    // event that made them has been handled (FlushPictures).
    void Repaint(const TRect& r) override {
        if (dirty_.Left >= dirty_.Right) {
            dirty_ = r;
            gPicturesToShow.push_back(id_);
        } else {
            dirty_ = TRect{std::min(dirty_.Left, r.Left), std::min(dirty_.Top, r.Top),
                           std::max(dirty_.Right, r.Right), std::max(dirty_.Bottom, r.Bottom)};
        }
    }
    void Flush() {
        auto* image = dynamic_cast<TImage*>(&control_);
        const TRect r = dirty_;
        dirty_ = TRect{};
        if (!image || !image->HasCanvas()) return;
        const TBitmap& bitmap = image->Canvas().Bitmap();
        const int left = std::max(r.Left, 0), top = std::max(r.Top, 0);
        const int right = std::min(r.Right, bitmap.Width()), bottom = std::min(r.Bottom, bitmap.Height());
        // The page's canvas takes the bytes R, G, B, A: on this little-endian
        // machine the word 0xAABBGGRR.
        rgba_.resize(static_cast<std::size_t>(std::max(right - left, 0)) * std::max(bottom - top, 0));
        uint32_t* out = rgba_.data();
        for (int y = top; y < bottom; ++y) {
            const uint32_t* row = bitmap.Row(y);
            for (int x = left; x < right; ++x) {
                const uint32_t p = row[x];  // 0xAARRGGBB
                *out++ = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
            }
        }
        web_put_bitmap(id_, reinterpret_cast<const uint8_t*>(rgba_.data()), bitmap.Width(), bitmap.Height(), left,
                       top, right, bottom, image->DisplayScale());
    }
    void SetTabStop(bool tabStop) override { web_set_tab_stop(id_, tabStop); }
    void SetFocus() override { web_focus(id_); }
    bool HasFocus() const override { return web_has_focus(id_) != 0; }
    void SetAccessibleName(const std::string& name) override { web_set_label(id_, name.c_str()); }
    void SetAccessibleDescription(const std::string& d) override { web_set_description(id_, d.c_str()); }

    // The form's window is the page's viewport.
    void ShowMaximized() override { Fill(); }
    void ShowNormal(const TRect&) override { Fill(); }
    void ShowMinimized() override {}
    void SetGeometry(const TRect&) override {}
    TRect Geometry() const override { return bounds_; }
    void Activate() override {}
    void Close() override {
        gClosed = true;
        web_close();
    }
    void SetMinimumSize(int32_t, int32_t) override {}
    void SetColor(TColor) override {}

    // Lays the form out at the viewport's size, as a window's resize would.
    void Fill() {
        const int w = web_viewport_width(), h = web_viewport_height();
        bounds_ = TRect{0, 0, w, h};
        web_set_bounds(id_, 0, 0, w, h);
        web_set_visible(id_, 1);
        // The viewport's size is the page's at once: the first fill places
        // the form.
        auto& form = static_cast<TForm&>(control_);
        if (form.IsPlaced()) form.WindowResized(w, h);
        else form.WindowPlaced(w, h);
    }

private:
    int id_;
    TElementKind kind_;
    TControl& control_;
    TRect bounds_;
    TFont font_;
    TRect dirty_;
    std::vector<uint32_t> rgba_;
};

// Puts every changed picture on the page.
void FlushPictures() {
    std::vector<int> ids;
    ids.swap(gPicturesToShow);
    for (int id : ids) {
        auto it = gControls.find(id);
        if (it != gControls.end())
            if (auto* peer = dynamic_cast<WebPeer*>(it->second->Peer())) peer->Flush();
    }
}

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

TControl* ControlOf(int id) {
    if (gClosed) return nullptr;
    auto it = gControls.find(id);
    return it == gControls.end() ? nullptr : it->second;
}

}  // namespace

extern "C" {

// A key pressed on the page; returns 1 when the model took it.
EMSCRIPTEN_KEEPALIVE int mordune_key(int key, int shift) {
    if (gClosed || !gMainForm) return 0;
    const bool taken = gMainForm->RouteKey(static_cast<Word>(key), TShiftState::FromBits(static_cast<unsigned>(shift)));
    FlushPictures();
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mordune_click(int id) {
    if (auto* button = dynamic_cast<TButton*>(ControlOf(id))) button->Click();
    FlushPictures();
}

// kind: 0 press, 1 move, 2 release; x, y in the element's pixels.
EMSCRIPTEN_KEEPALIVE void mordune_mouse(int id, int kind, int button, int shift, double x, double y) {
    auto* image = dynamic_cast<TImage*>(ControlOf(id));
    if (!image) return;
    const TPoint p = image->BitmapPixelAt(x, y);
    const TShiftState state = TShiftState::FromBits(static_cast<unsigned>(shift));
    const TMouseButton b = button == 2 ? mbRight : button == 1 ? mbMiddle : mbLeft;
    if (kind == 0 && image->OnMouseDown) Dispatch([&] { image->OnMouseDown(image, b, state, p.X, p.Y); });
    if (kind == 1 && image->OnMouseMove) Dispatch([&] { image->OnMouseMove(image, state, p.X, p.Y); });
    if (kind == 2 && image->OnMouseUp) Dispatch([&] { image->OnMouseUp(image, b, state, p.X, p.Y); });
    FlushPictures();
}

EMSCRIPTEN_KEEPALIVE void mordune_resize(int width, int height) {
    if (gClosed || !gMainForm) return;
    gMainForm->WindowResized(width, height);
    FlushPictures();
}

}  // extern "C"

void TWebBackend::Initialize(int&, char**, bool) { SetTextRasterizer(&gText); }

int TWebBackend::Run() {
    if (TApplication* app = Application()) gMainForm = app->MainForm();
    FlushPictures();
    return 0;
}

void TWebBackend::Terminate() { web_close(); }

void TWebBackend::ShowError(const std::string& message) { web_show_error(message.c_str()); }

TRect TWebBackend::ScreenArea() const { return TRect{0, 0, web_viewport_width(), web_viewport_height()}; }

std::unique_ptr<TFormPeer> TWebBackend::CreateFormPeer(TForm& form) {
    gMainForm = gMainForm ? gMainForm : &form;
    return std::make_unique<WebPeer>(ekForm, form);
}

std::unique_ptr<TControlPeer> TWebBackend::CreatePeer(TPeerKind kind, TControl& control) {
    switch (kind) {
    case TPeerKind::Panel: return std::make_unique<WebPeer>(ekPanel, control);
    case TPeerKind::Button: return std::make_unique<WebPeer>(ekButton, control);
    case TPeerKind::Image: return std::make_unique<WebPeer>(ekImage, control);
    case TPeerKind::TrackBar:
    case TPeerKind::ScrollBar: return std::make_unique<WebPeer>(ekRanged, control);
    }
    return nullptr;
}
