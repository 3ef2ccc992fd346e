#pragma once
// The web peers: each shows one control of the component model as an element
// of the page, made by the page's script (web_peers.js) and known to it by
// the number its peer gave it. A peer sends the page what the model told it,
// and reports the element's input through its control's own operation.
// Internal to the web backend.

#include "events.h"
#include "peer.h"
#include "text_rasterizer.h"
#include "web_page.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TForm;
class TPanel;
class TButton;
class TImage;
class TTrackBar;
class TScrollBar;
class TTimer;

// An element of the page: made with its peer, removed with it.
class TWebElement {
public:
    // kind: the page's kind of element, as web_peers.js names them.
    explicit TWebElement(const char* kind);
    virtual ~TWebElement();
    TWebElement(const TWebElement&) = delete;
    TWebElement& operator=(const TWebElement&) = delete;

    int Id() const { return id_; }
    // Names the element after its control, for whoever inspects the page;
    // the page is told only of a new name.
    void SetName(const std::string& name);

protected:
    // What assistive technology is told (web_accessibility.cpp).
    void TellAccessibleRole(TAccessibleRole role) const;
    void TellAccessibleName(const std::string& name) const;
    void TellAccessibleDescription(const std::string& description) const;

private:
    int id_;
    std::string name_;
};

// The element of this number, while the page takes events; else null.
TWebElement* WebElement(int id);
// The element that shows a peer; null for none.
const TWebElement* WebElementOf(const TControlPeer* peer);
TWebElement* WebElementOf(TControlPeer* peer);

// What every kind of peer does the same way with its element.
template <class Interface>
class TWebPeerOf : public Interface, public TWebElement {
public:
    explicit TWebPeerOf(const char* kind) : TWebElement(kind) {}

    void SetParent(TControlPeer* parent) override {
        const TWebElement* element = WebElementOf(parent);
        web_set_parent(Id(), element ? element->Id() : 0);
    }
    void SetBounds(const TRect& r) override { web_set_bounds(Id(), r.Left, r.Top, r.Width(), r.Height()); }
    void SetVisible(bool visible) override { web_set_visible(Id(), visible); }
    void SetFont(const TFont& font) override;
    void SetHint(const std::string& hint) override { web_set_hint(Id(), hint.c_str()); }
    void SetTabStop(bool tabStop) override { web_set_tab_stop(Id(), tabStop); }
    void SetFocus() override { web_focus(Id()); }
    bool HasFocus() const override { return web_has_focus(Id()) != 0; }
    void SetAccessibleRole(TAccessibleRole role) override { TellAccessibleRole(role); }
    void SetAccessibleName(const std::string& name) override { TellAccessibleName(name); }
    void SetAccessibleDescription(const std::string& d) override { TellAccessibleDescription(d); }
};

// An alignment by the name the page knows it by.
const char* AlignmentName(TAlignment alignment);

// The peers, one kind each.
std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form);
std::unique_ptr<TPanelPeer> MakeWebPanelPeer(TPanel& panel);
std::unique_ptr<TButtonPeer> MakeWebButtonPeer(TButton& button);
std::unique_ptr<TImagePeer> MakeWebImagePeer(TImage& image);
std::unique_ptr<TRangedPeer> MakeWebTrackBarPeer(TTrackBar& trackBar);
std::unique_ptr<TRangedPeer> MakeWebScrollBarPeer(TScrollBar& scrollBar);
std::unique_ptr<TTimerPeer> MakeWebTimerPeer(TTimer& timer);

// The page's input, reported by the peer of the element it came to through
// its control's operation; nothing for an element of another kind or none.
// A button was pressed.
void ButtonClicked(int id);
// The mouse on a picture, at x, y in the element's pixels.
void PictureMouseDown(int id, TMouseButton button, TShiftState shift, double x, double y);
void PictureMouseMove(int id, TShiftState shift, double x, double y);
void PictureMouseUp(int id, TMouseButton button, TShiftState shift, double x, double y);
// A track bar's or scroll bar's thumb was moved to `value` by the pointer;
// `released`: it was let go there.
void RangeMoved(int id, int32_t value, bool released);
// A key in the page, for the form shown; returns whether the model took it.
bool WindowKey(Word key, TShiftState shift);
// The viewport took a new size.
void ViewportResized();
// The browser's device pixel ratio or the page's pinch zoom changed: both
// are read from the page.
void ScreenScaleChangedOnPage();

// The page ends (終了): it shows its last words, in the lesson's language,
// and takes no more events.
void EndWebPage();
// The explorations the page's last screen offers, by name in the source
// language, the first problem 1's.
void OfferExplorationsAtEnd(std::vector<std::string> names);
bool WebPageEnded();

// Ends the handling of an event from the page: changed pictures reach the
// page, and new elements are named for whoever inspects the page.
void FinishWebEvent();
// Sends every picture with changes not yet on the page (web_image.cpp).
void ShowChangedPictures();
// The CSS pixels that the largest picture covers, shown whole.
double LargestPictureArea();
// The bytes of the pictures' bitmaps, and those the pictures keep to send
// their changes to the page.
std::size_t PictureBitmapBytes();
std::size_t PictureBufferBytes();
// Names the elements of the main form's controls after their controls.
void NameWebElements();

// A colour as CSS writes it.
std::string CssColor(TColor color);
// A face's CSS family list, from the faces that stand in for it, and a font
// as CSS writes it (web_fonts.cpp).
std::string CssFamily(const std::string& name);
std::string CssFont(const TFont& font);

// The canvas's text, drawn by the browser (web_text_rasterizer.cpp).
TTextRasterizer& WebTextRasterizer();

template <class Interface>
void TWebPeerOf<Interface>::SetFont(const TFont& font) {
    web_set_font(Id(), CssFamily(font.Name).c_str(), std::max(font.PixelHeight(), 1), font.Style.Contains(fsBold),
                 font.Style.Contains(fsItalic), CssColor(font.Color).c_str());
}
