// The test page's probes of the model (mordune-probe.html only, never the
// shipped pages): what the model says the page must show, for checking the
// page against it: every control of the main form with its page element's
// number, its kind, whether it is shown, its place in the form, a panel's
// look (face, bevel frames, alignment) and caption layout (font, lines, each
// line's place), a picture's canvas size, its bitmap's size in device
// pixels, the scales it is painted and shown at, and a ranged control's
// range and position, as JSON; the bytes the pictures hold; the labels
// written on the pictures while a check watches them; and the model's key of
// a key event. The page's checks (the backend contract of the tests) read
// them through the hooks of web_probe.js: window.mordune_model(),
// window.mordune_memory(), window.mordune_labels() and
// window.mordune_key_from_page().

#include "application.h"
#include "button.h"
#include "form.h"
#include "image.h"
#include "panel.h"
#include "ranged_control.h"
#include "web_input.h"
#include "web_peer.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

// Sets the page's hooks that read these (web_probe.js).
extern "C" void web_probe_start();

namespace {

// The hooks are set as the program starts, before its first event.
const bool gProbesStarted = (web_probe_start(), true);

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

// A number as JSON writes it, to the last digit that tells it apart.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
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
            const TBitmap& bitmap = canvas.Bitmap();
            out += ",\"bitmap\":[" + std::to_string(canvas.Width()) + "," + std::to_string(canvas.Height()) +
                   "],\"device\":[" + std::to_string(bitmap.Width()) + "," + std::to_string(bitmap.Height()) +
                   "],\"paintScale\":" + Number(canvas.Scale()) +
                   ",\"shown\":" + Number(image->DisplayScale() / canvas.Scale());
        }
        out += ",\"scale\":" + Number(image->DisplayScale()) + ",\"screenScale\":" + Number(image->ScreenScale());
    }
    if (auto* wc = dynamic_cast<const TWinControl*>(&c)) {
        out += std::string(",\"tabStop\":") + (wc->TabStop() ? "true" : "false");
        out += "}";
        for (const TControl* child : wc->Controls()) Describe(form, *child, out);
        return;
    }
    out += "}";
}

// The labels written on the pictures' canvases since a check last asked to
// watch them, by the picture's element. A canvas keeps its log for good once
// watched, so the logs are never dropped.
std::map<int, TCanvasCallLog>& LabelLogs() {
    static std::map<int, TCanvasCallLog> logs;
    return logs;
}

void WatchLabels(const TControl& c) {
    if (auto* image = dynamic_cast<const TImage*>(&c); image && image->HasCanvas()) {
        TCanvasCallLog& log = LabelLogs()[ElementId(c)];
        log.calls.clear();
        const_cast<TImage*>(image)->Canvas().SetCallLog(&log);
    }
    if (auto* wc = dynamic_cast<const TWinControl*>(&c))
        for (const TControl* child : wc->Controls()) WatchLabels(*child);
}

void DescribeLabels(const TControl& c, std::string& out) {
    auto* image = dynamic_cast<const TImage*>(&c);
    const auto log = image ? LabelLogs().find(ElementId(c)) : LabelLogs().end();
    if (image && image->HasCanvas() && log != LabelLogs().end()) {
        const TCanvas& canvas = const_cast<TImage*>(image)->Canvas();
        const double s = canvas.Scale();
        for (const TCanvasCall& call : log->second.calls) {
            if (call.kind != TCanvasCall::TextOut) continue;
            const int32_t left = static_cast<int32_t>(std::floor(call.X * s));
            const int32_t top = static_cast<int32_t>(std::floor(call.Y * s));
            const int32_t right = static_cast<int32_t>(std::ceil((call.X + canvas.TextWidth(call.text)) * s));
            const int32_t bottom = static_cast<int32_t>(std::ceil((call.Y + canvas.TextHeight(call.text)) * s));
            out += std::string(out.back() == '[' ? "" : ",") + "{\"peer\":" + std::to_string(ElementId(c)) +
                   ",\"text\":" + Quoted(call.text) + ",\"box\":" + Rect(TRect{left, top, right, bottom}) + "}";
        }
    }
    if (auto* wc = dynamic_cast<const TWinControl*>(&c))
        for (const TControl* child : wc->Controls()) DescribeLabels(*child, out);
}

}  // namespace

// The bytes the pictures hold in the program's memory: their bitmaps, and
// the buffers their changes pass through to the page, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mordune_memory() {
    static std::string out;
    out = "{\"bitmaps\":" + std::to_string(PictureBitmapBytes()) + ",\"buffers\":" +
          std::to_string(PictureBufferBytes()) + "}";
    return out.c_str();
}

// The labels written on the main form's pictures since they were last
// watched, each with its picture's element, its text and its cell in the
// bitmap's pixels at the present scale, as JSON; with `restart`, the
// watching starts anew and nothing is reported.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mordune_labels(int restart) {
    static std::string out;
    out = "[";
    TApplication* app = Application();
    if (TForm* form = app ? app->MainForm() : nullptr) {
        if (restart)
            WatchLabels(*form);
        else
            DescribeLabels(*form, out);
    }
    out += "]";
    return out.c_str();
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

// The model's virtual key of a key event's `key` and `code`.
extern "C" EMSCRIPTEN_KEEPALIVE int mordune_key_from_page(const char* key, const char* code) {
    return KeyFromPage(key, code);
}
