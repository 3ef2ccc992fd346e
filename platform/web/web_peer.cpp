// The page's elements by number, what ends the handling of a page's event,
// and the colours as the page writes them.

#include "web_peer.h"

#include "application.h"
#include "colors.h"
#include "form.h"
#include "translation.h"
#include "web_page.h"

#include <cstdio>
#include <map>

namespace {

int gNextId = 1;
std::map<int, TWebElement*> gElements;
bool gEnded = false;
std::vector<std::string> gExplorations;

}  // namespace

TWebElement::TWebElement(const char* kind) : id_(gNextId++) {
    gElements[id_] = this;
    web_create(id_, kind);
}

TWebElement::~TWebElement() {
    gElements.erase(id_);
    web_destroy(id_);
}

TWebElement* WebElement(int id) {
    if (gEnded) return nullptr;
    auto it = gElements.find(id);
    return it == gElements.end() ? nullptr : it->second;
}

const TWebElement* WebElementOf(const TControlPeer* peer) { return dynamic_cast<const TWebElement*>(peer); }
TWebElement* WebElementOf(TControlPeer* peer) { return dynamic_cast<TWebElement*>(peer); }

void TWebElement::SetName(const std::string& name) {
    if (name.empty() || name == name_) return;
    name_ = name;
    web_set_name(id_, name.c_str());
}

namespace {

void Name(const TControl& c) {
    if (TWebElement* element = WebElementOf(c.Peer())) element->SetName(c.Name);
    if (auto* wc = dynamic_cast<const TWinControl*>(&c))
        for (const TControl* child : wc->Controls()) Name(*child);
}

}  // namespace

void NameWebElements() {
    TApplication* app = Application();
    if (TForm* form = app ? app->MainForm() : nullptr) Name(*form);
}

void EndWebPage() {
    if (gEnded) return;
    gEnded = true;
    // Every language of the table, so that a pupil who cannot change the
    // system's language starts again in another one.
    std::string languages;
    for (const TLanguage& language : Languages())
        languages += (languages.empty() ? "" : "\x1e") + language.code + '\x1f' + language.ownName;
    // And each problem's exploration, to try out what the lesson showed.
    std::string explorations;
    for (const std::string& name : gExplorations)
        explorations += (explorations.empty() ? "" : "\x1e") + Translate(name);
    web_close(Translate("学習は終わりました。").c_str(), Translate("もう一度").c_str(),
              Translate("page title", "終了").c_str(), languages.c_str(), explorations.c_str());
}

void OfferExplorationsAtEnd(std::vector<std::string> names) { gExplorations = std::move(names); }

bool WebPageEnded() { return gEnded; }

void FinishWebEvent() {
    if (gEnded) return;
    ShowChangedPictures();
    NameWebElements();
    // The focus first: focusing may scroll, and the pictures are then laid
    // on whole device pixels where they end up.
    web_event_done();
    web_align_pictures();
}

std::string CssColor(TColor color) {
    char text[16];
    const uint32_t rgb = static_cast<uint32_t>(ColorToRgb(color));
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return text;
}

const char* AlignmentName(TAlignment alignment) {
    switch (alignment) {
    case taLeftJustify: return "left";
    case taRightJustify: return "right";
    case taCenter: return "center";
    }
    return "left";
}
