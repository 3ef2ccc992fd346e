// What the model says the page must show, for checking the page against it:
// every control of the main form with its page element's number, its kind,
// whether it is shown, its place in the form, a panel's look (face, bevel
// frames, alignment) and caption layout (font, lines, each line's place), a
// picture's bitmap size and scale, and a ranged control's range and
// position, as JSON. The page's checks (the backend contract of the tests)
// read it through window.mordune_model(). The elements are also named after
// their controls here, for whoever inspects the page.

#include "application.h"
#include "button.h"
#include "form.h"
#include "image.h"
#include "panel.h"
#include "ranged_control.h"
#include "web_peer.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <map>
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

int ElementId(const TControl& c) {
    const TWebElement* element = WebElementOf(c.Peer());
    return element ? element->Id() : 0;
}

std::string Rect(const TRect& r) {
    return "[" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Width()) + "," +
           std::to_string(r.Height()) + "]";
}


bool Shown(const TControl& c) {
    for (const TControl* p = &c; p; p = p->Parent())
        if (!p->Visible()) return false;
    return true;
}

void Describe(const TForm& form, const TControl& c, std::string& out) {
    const TPoint at = c.PositionIn(&form);
    out += out.back() == '[' ? "{" : ",{";
    out += "\"peer\":" + std::to_string(ElementId(c)) + ",\"name\":" + Quoted(c.Name) + ",\"kind\":\"" +
           KindName(c) + "\",\"shown\":" + (Shown(c) ? "true" : "false") + ",\"bounds\":" +
           Rect(TRect{at.X, at.Y, at.X + c.Width(), at.Y + c.Height()});
    if (auto* panel = dynamic_cast<const TPanel*>(&c)) {
        const TPanelLook& look = panel->Look();
        const TCaptionLayout& layout = panel->CaptionLayout();
        out += ",\"face\":" + Quoted(CssColor(look.face)) + ",\"frames\":[";
        for (std::size_t i = 0; i < look.frames.size(); ++i)
            out += std::string(i ? "," : "") + "[" + Quoted(CssColor(look.frames[i].light)) + "," +
                   Quoted(CssColor(look.frames[i].dark)) + "]";
        out += "],\"alignment\":" + Quoted(AlignmentName(look.alignment)) + ",\"caption\":" +
               Quoted(panel->Caption()) + ",\"font\":" + Quoted(CssFont(layout.font)) +
               ",\"pixels\":" + std::to_string(layout.font.PixelHeight()) +
               ",\"lineHeight\":" + std::to_string(layout.lineHeight) + ",\"lines\":[";
        for (std::size_t i = 0; i < layout.lines.size(); ++i) out += (i ? "," : "") + Quoted(layout.lines[i]);
        out += "],\"places\":[";
        for (std::size_t i = 0; i < layout.places.size(); ++i) out += (i ? "," : "") + Rect(layout.places[i]);
        out += "]";
    }
    if (auto* ranged = dynamic_cast<const TRangedControl*>(&c)) {
        out += ",\"range\":[" + std::to_string(ranged->Min()) + "," + std::to_string(ranged->Max()) +
               "],\"position\":" + std::to_string(ranged->Position()) + ",\"orientation\":" +
               (ranged->Orientation() == orVertical ? "\"vertical\"" : "\"horizontal\"");
    }
    if (auto* image = dynamic_cast<const TImage*>(&c)) {
        if (image->HasCanvas()) {
            auto& canvas = const_cast<TImage*>(image)->Canvas();
            out += ",\"bitmap\":[" + std::to_string(canvas.Width()) + "," + std::to_string(canvas.Height()) + "]";
        }
        out += ",\"scale\":" + std::to_string(image->DisplayScale());
    }
    if (auto* wc = dynamic_cast<const TWinControl*>(&c)) {
        out += std::string(",\"tabStop\":") + (wc->TabStop() ? "true" : "false");
        out += "}";
        for (const TControl* child : wc->Controls()) Describe(form, *child, out);
        return;
    }
    out += "}";
}

// The names the elements were given, by element.
std::map<int, std::string> gNamed;

void Name(const TControl& c) {
    const int id = ElementId(c);
    if (id && !c.Name.empty()) {
        auto [it, added] = gNamed.try_emplace(id, c.Name);
        if (added || it->second != c.Name) {
            it->second = c.Name;
            web_set_name(id, c.Name.c_str());
        }
    }
    if (auto* wc = dynamic_cast<const TWinControl*>(&c))
        for (const TControl* child : wc->Controls()) Name(*child);
}

}  // namespace

void NameWebElements() {
    TApplication* app = Application();
    if (TForm* form = app ? app->MainForm() : nullptr) Name(*form);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* mordune_describe() {
    static std::string out;
    out = "[";
    TApplication* app = Application();
    if (TForm* form = app ? app->MainForm() : nullptr)
        for (const TControl* child : form->Controls()) Describe(*form, *child, out);
    out += "]";
    return out.c_str();
}
