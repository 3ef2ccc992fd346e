// What assistive technology is told of the page's elements. Each kind of
// element has its role from its tag or the page's script (a picture is an
// image, a panel's text is read from a text of its own, which is announced
// when it changes); the model tells each its name and description.

#include "web_peer.h"

void TWebElement::TellAccessibleName(const std::string& name) const { web_set_label(id_, name.c_str()); }

void TWebElement::TellAccessibleDescription(const std::string& description) const {
    web_set_description(id_, description.c_str());
}
