#pragma once
// The web backend's peers, one class per kind of control, each telling the
// page's peer of the same kind (web_peers.js) what the model decided.
// Internal to the web backend.

#include "backend.h"
#include "canvas.h"
#include "panel.h"

#include <memory>
#include <string>

class TControl;
class TForm;

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form);
std::unique_ptr<TControlPeer> MakeWebPeer(TPeerKind kind, TControl& control);

// The control that the page's element of this number shows; null when there
// is none or the page has ended.
TControl* WebControl(int id);
// The number of the page's element that shows a control.
int WebPeerId(const TControl& control);
// Whether the page has ended ("終了"): it then takes no more events.
bool WebPageEnded();

// The form's window is the viewport: lays the form out at the viewport's
// present size, in the layout that size asks for.
void WebViewportChanged(TForm& form);

// Ends the handling of an event from the page: the page's layout for small
// screens follows changed captions, and changed pictures reach the page.
void FinishWebEvent();

// A font as CSS writes it, with the registered stand-ins of the faces; a
// colour as CSS writes it; a bevel by the name the page knows it by.
std::string CssFont(const TFont& font);
std::string CssColor(TColor color);
const char* BevelName(TBevelCut bevel);
