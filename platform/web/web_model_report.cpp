// What the model says the page must show, for checking the page against it:
// every control of the main form with its page element's number, its kind, whether it is shown, its
// place in the form, and a panel's look and caption layout, as JSON. The
// page's checks (the backend contract of the tests) read it through
// window.mordune_model().

#include "application.h"
#include "button.h"
#include "form.h"
#include "image.h"
#include "panel.h"
#include "ranged_control.h"
#include "web_peers.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* KindName(const TControl& c) {
    if (dynamic_cast<const TPanel*>(&c)) return "panel";
    if (dynamic_cast<const TButton*>(&c)) return "button";
    if (dynamic_cast<const TImage*>(&c)) return "image";
    if (dynamic_cast<const TRangedControl*>(&c)) return "ranged";
    return "control";
}

bool Shown(const TControl& c) {
    for (const TControl* p = &c; p; p = p->Parent())
        if (!p->Visible()) return false;
    return true;
}

void Describe(const TForm& form, const TControl& c, std::string& out) {
    const TPoint at = c.PositionIn(&form);
    out += out.back() == '[' ? "{" : ",{";
    out += "\"peer\":" + std::to_string(WebPeerId(c)) + ",\"name\":" + Quoted(c.Name) + ",\"kind\":\"" + KindName(c) + "\",\"shown\":" +
           (Shown(c) ? "true" : "false") + ",\"bounds\":[" + std::to_string(at.X) + "," + std::to_string(at.Y) + "," +
           std::to_string(c.Width()) + "," + std::to_string(c.Height()) + "]";
    if (auto* panel = dynamic_cast<const TPanel*>(&c)) {
        const TCaptionLayout& layout = panel->CaptionLayout();
        out += ",\"face\":" + Quoted(CssColor(panel->Color())) + ",\"bevels\":[" +
               Quoted(BevelName(panel->BevelOuter())) + "," + Quoted(BevelName(panel->BevelInner())) +
               "],\"caption\":" + Quoted(panel->Caption()) + ",\"font\":" + Quoted(CssFont(layout.font)) +
               ",\"pixels\":" + std::to_string(layout.font.PixelHeight()) +
               ",\"lineHeight\":" + std::to_string(layout.lineHeight) + ",\"lines\":[";
        for (std::size_t i = 0; i < layout.lines.size(); ++i) out += (i ? "," : "") + Quoted(layout.lines[i]);
        out += "]";
    }
    if (auto* image = dynamic_cast<const TImage*>(&c)) {
        if (image->HasCanvas()) {
            auto& canvas = const_cast<TImage*>(image)->Canvas();
            out += ",\"bitmap\":[" + std::to_string(canvas.Width()) + "," + std::to_string(canvas.Height()) + "]";
        }
        out += ",\"scale\":" + std::to_string(image->DisplayScale());
    }
    if (auto* wc = dynamic_cast<const TWinControl*>(&c)) {
        out += std::string(",\"tabStop\":") + (wc->TabStop ? "true" : "false");
        out += "}";
        for (const TControl* child : wc->Controls()) Describe(form, *child, out);
        return;
    }
    out += "}";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* mordune_describe() {
    static std::string out;
    out = "[";
    TApplication* app = Application();
    if (TForm* form = app ? app->MainForm() : nullptr)
        for (const TControl* child : form->Controls()) Describe(*form, *child, out);
    out += "]";
    return out.c_str();
}
