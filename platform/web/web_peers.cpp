#include "web_peers.h"

#include "colors.h"
#include "form.h"
#include "image.h"
#include "panel.h"
#include "compact_layout.h"
#include "web_page.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

int gNextId = 1;
std::map<int, TControl*> gControls;
bool gClosed = false;
// Set when a caption was laid out anew since the last event ended.
bool gCaptionsChanged = false;
// The pictures with changes not yet on the page, by peer number.
std::vector<int> gPicturesToShow;

// The registered stand-ins of the faces the forms ask for, as on the
// desktop; an empty name is the default sans face.
std::string CssFamily(const std::string& name) {
    if (name.empty()) return "sans-serif";
    if (name == "ＭＳ Ｐゴシック") return "IPAPGothic, sans-serif";
    if (name == "ＭＳ Ｐ明朝") return "IPAPMincho, serif";
    if (name == "ＭＳ ゴシック") return "IPAGothic, monospace";
    return "\"" + name + "\", sans-serif";
}



const char* AlignmentName(TAlignment alignment) {
    switch (alignment) {
    case taLeftJustify: return "left";
    case taRightJustify: return "right";
    case taCenter: return "center";
    }
    return "left";
}

// What every kind of peer shares: its element and its place.
class WebControlPeer : public TFormPeer {
public:
    WebControlPeer(const char* kind, TControl& control) : id_(gNextId++), control_(control) {
        gControls[id_] = &control;
        web_create(id_, kind);
    }
    ~WebControlPeer() override {
        gControls.erase(id_);
        web_destroy(id_);
    }

    void SetParent(TControlPeer* parent) override {
        auto* p = dynamic_cast<WebControlPeer*>(parent);
        web_set_parent(id_, p ? p->id_ : 0);
        if (!control_.Name.empty()) web_set_name(id_, control_.Name.c_str());
    }
    void SetBounds(const TRect& r) override {
        bounds_ = r;
        web_set_bounds(id_, r.Left, r.Top, r.Width(), r.Height());
    }
    void SetVisible(bool visible) override { web_set_visible(id_, visible); }
    void SetFont(const TFont& font) override {
        web_set_font(id_, CssFamily(font.Name).c_str(), std::max(font.PixelHeight(), 1), font.Style.Contains(fsBold),
                     font.Style.Contains(fsItalic), CssColor(font.Color).c_str());
    }
    void SetTabStop(bool tabStop) override { web_set_tab_stop(id_, tabStop); }
    void SetFocus() override { web_focus(id_); }
    bool HasFocus() const override { return web_has_focus(id_) != 0; }
    void SetAccessibleName(const std::string& name) override { web_set_label(id_, name.c_str()); }
    void SetAccessibleDescription(const std::string& d) override { web_set_description(id_, d.c_str()); }

    // Only the form's window has these.
    void ShowMaximized() override {}
    void ShowNormal(const TRect&) override {}
    void ShowMinimized() override {}
    void SetGeometry(const TRect&) override {}
    TRect Geometry() const override { return bounds_; }
    void Activate() override {}
    void Close() override {}
    void SetMinimumSize(int32_t, int32_t) override {}
    void SetColor(TColor) override {}

protected:
    friend int ::WebPeerId(const TControl&);
    int id_;
    TControl& control_;
    TRect bounds_;
};

class WebPanelPeer : public WebControlPeer {
public:
    explicit WebPanelPeer(TControl& control) : WebControlPeer("panel", control) {}

    // A panel is placed once its properties are; from then on each change
    // of its look reaches the page at once.
    void SetParent(TControlPeer* parent) override {
        WebControlPeer::SetParent(parent);
        Repaint();
    }
    void SetCaptionLayout(const TCaptionLayout& layout) override {
        std::string lines;
        for (const std::string& line : layout.lines) lines += (lines.empty() ? "" : "\n") + line;
        web_set_caption(id_, CssFont(layout.font).c_str(), layout.lineHeight, lines.c_str());
        gCaptionsChanged = true;
    }
    void Repaint() override {
        const auto& panel = static_cast<const TPanel&>(control_);
        web_set_panel_look(id_, CssColor(panel.Color()).c_str(), BevelName(panel.BevelOuter()),
                           BevelName(panel.BevelInner()), AlignmentName(panel.Alignment()));
    }
};

class WebButtonPeer : public WebControlPeer {
public:
    explicit WebButtonPeer(TControl& control) : WebControlPeer("button", control) {}
    void SetText(const std::string& text) override { web_set_text(id_, text.c_str()); }
};

class WebRangedPeer : public WebControlPeer {
public:
    explicit WebRangedPeer(TControl& control) : WebControlPeer("ranged", control) {}
    void SetRange(int32_t min, int32_t max, int32_t position) override {
        min_ = min;
        max_ = max;
        position_ = position;
        Send();
    }
    void SetVertical(bool vertical) override {
        vertical_ = vertical;
        Send();
    }

private:
    void Send() { web_set_range(id_, min_, max_, position_, vertical_ ? "vertical" : "horizontal"); }
    int32_t min_ = 0, max_ = 0, position_ = 0;
    bool vertical_ = false;
};

class WebImagePeer : public WebControlPeer {
public:
    explicit WebImagePeer(TControl& control) : WebControlPeer("image", control) {}

    // A new size may change the scale the bitmap is shown at.
    void SetBounds(const TRect& r) override {
        WebControlPeer::SetBounds(r);
        Repaint(TRect{0, 0, 1 << 30, 1 << 30});
        Flush();
    }
    // Changes gather into one rectangle, which reaches the page when the
    // event that made them has been handled (FinishWebEvent).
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
        auto& image = static_cast<TImage&>(control_);
        const TRect r = dirty_;
        dirty_ = TRect{};
        if (!image.HasCanvas()) return;
        const TBitmap& bitmap = image.Canvas().Bitmap();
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
                       top, right, bottom, image.DisplayScale());
    }

private:
    TRect dirty_;
    std::vector<uint32_t> rgba_;
};

// The form's window: the page's viewport.
class WebFormPeer : public WebControlPeer {
public:
    explicit WebFormPeer(TForm& form) : WebControlPeer("form", form) {}

    void SetText(const std::string& text) override { web_set_text(id_, text.c_str()); }
    void SetColor(TColor color) override { web_set_color(id_, CssColor(color).c_str()); }
    void ShowMaximized() override { Fill(); }
    void ShowNormal(const TRect&) override { Fill(); }
    void Close() override {
        gClosed = true;
        web_close();
    }

    // Lays the form out at the viewport's size, as a window's resize would,
    // in the form's own layout or, where that does not suit the viewport,
    // in the page's layout for small screens.
    void Fill() {
        const int w = web_viewport_width(), h = web_viewport_height();
        auto& form = static_cast<TForm&>(control_);
        if (TCompactLayout::Suits(form, w, h)) compact_.Enter(form);
        else compact_.Leave();
        bounds_ = TRect{0, 0, w, h};
        web_set_bounds(id_, 0, 0, w, h);
        web_set_visible(id_, 1);
        // The viewport's size is the page's at once: the first fill places
        // the form.
        if (form.IsPlaced()) form.WindowResized(w, h);
        else form.WindowPlaced(w, h);
        Arrange();
    }
    // The text panels of the layout for small screens take the height of
    // their captions; the form is laid out again when one changed.
    void Arrange() {
        gCaptionsChanged = false;
        if (compact_.Arrange()) static_cast<TForm&>(control_).WindowResized(bounds_.Width(), bounds_.Height());
    }

private:
    TCompactLayout compact_;
};

TForm* gForm = nullptr;

void FlushPictures() {
    std::vector<int> ids;
    ids.swap(gPicturesToShow);
    for (int id : ids) {
        auto it = gControls.find(id);
        if (it != gControls.end())
            if (auto* peer = dynamic_cast<WebImagePeer*>(it->second->Peer())) peer->Flush();
    }
}

}  // namespace

std::string CssColor(TColor color) {
    char text[16];
    const uint32_t rgb = static_cast<uint32_t>(ColorToRgb(color));
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return text;
}

// The names the page knows the model's values by.
const char* BevelName(TBevelCut bevel) {
    switch (bevel) {
    case bvNone: return "none";
    case bvLowered: return "lowered";
    case bvRaised: return "raised";
    case bvSpace: return "space";
    }
    return "none";
}

std::string CssFont(const TFont& font) {
    std::string css;
    if (font.Style.Contains(fsItalic)) css += "italic ";
    if (font.Style.Contains(fsBold)) css += "bold ";
    return css + std::to_string(std::max(font.PixelHeight(), 1)) + "px " + CssFamily(font.Name);
}

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form) {
    if (!gForm) gForm = &form;
    return std::make_unique<WebFormPeer>(form);
}

std::unique_ptr<TControlPeer> MakeWebPeer(TPeerKind kind, TControl& control) {
    switch (kind) {
    case TPeerKind::Panel: return std::make_unique<WebPanelPeer>(control);
    case TPeerKind::Button: return std::make_unique<WebButtonPeer>(control);
    case TPeerKind::Image: return std::make_unique<WebImagePeer>(control);
    case TPeerKind::TrackBar:
    case TPeerKind::ScrollBar: return std::make_unique<WebRangedPeer>(control);
    }
    return nullptr;
}

TControl* WebControl(int id) {
    if (gClosed) return nullptr;
    auto it = gControls.find(id);
    return it == gControls.end() ? nullptr : it->second;
}

int WebPeerId(const TControl& control) {
    auto* peer = dynamic_cast<const WebControlPeer*>(control.Peer());
    return peer ? peer->id_ : 0;
}

bool WebPageEnded() { return gClosed; }

void WebViewportChanged(TForm& form) {
    if (auto* window = dynamic_cast<WebFormPeer*>(form.Peer())) window->Fill();
}

void FinishWebEvent() {
    if (gClosed) return;
    if (gCaptionsChanged && gForm)
        if (auto* window = dynamic_cast<WebFormPeer*>(gForm->Peer())) window->Arrange();
    FlushPictures();
}
