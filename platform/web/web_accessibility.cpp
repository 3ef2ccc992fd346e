// What assistive technology is told of the page's elements: the role, name
// and description the model tells each. A panel's text is read from a text
// of its own, which is announced when it changes (web_peers.js).

#include "web_peer.h"

namespace {

// The ARIA role of a model's role; none where the element's own tag says it
// (a button) or where a panel is read as its text.
const char* AriaRole(TAccessibleRole role) {
    switch (role) {
    case arPane: return "group";
    case arGraphic: return "img";
    case arText:
    case arDefault: break;
    }
    return "";
}

}  // namespace

void TWebElement::TellAccessibleRole(TAccessibleRole role) const { web_set_role(id_, AriaRole(role)); }

void TWebElement::TellAccessibleName(const std::string& name) const { web_set_label(id_, name.c_str()); }

void TWebElement::TellAccessibleDescription(const std::string& description) const {
    web_set_description(id_, description.c_str());
}
