#include "backend_contract.h"

#include "panel.h"

#include <functional>
#include <sstream>

namespace {

std::string Describe(const TRect& r) {
    std::ostringstream s;
    s << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
    return s.str();
}

std::string NameOf(const TControl& c) { return c.Name.empty() ? std::string("a control") : c.Name; }

void ForEachControl(const TWinControl& parent, const std::function<void(TControl&)>& visit) {
    for (TControl* child : parent.Controls()) {
        visit(*child);
        if (auto* wc = dynamic_cast<TWinControl*>(child)) ForEachControl(*wc, visit);
    }
}

// Hidden by the model, itself or through a parent.
bool HiddenByModel(const TControl& c) {
    for (const TControl* p = &c; p; p = p->Parent())
        if (!p->Visible()) return true;
    return false;
}

TColor Rgb(TColor c) { return ColorToRgb(c) & 0xFFFFFF; }

// The colours of a panel's outer bevel at its top-left and bottom-right
// corners, as the model's look says.
std::pair<TColor, TColor> BevelCorners(const TPanel& panel) {
    const TPanelLook& look = panel.Look();
    if (look.frames.empty()) return {Rgb(look.face), Rgb(look.face)};
    return {Rgb(look.frames.front().light), Rgb(look.frames.front().dark)};
}

class Table {
public:
    Table(TForm& form, TBackendProbe& probe) : form_(form), probe_(probe) {}

    void Fail(const char* name, const std::string& what) { failures.push_back({name, what}); }

    void HiddenControls(TControl& c) {
        if (!HiddenByModel(c)) return;
        if (probe_.Shown(c)) Fail("hidden_not_drawn", NameOf(c) + " is hidden but shown");
        const TPoint at = c.PositionIn(&form_);
        const TPoint centre{at.X + c.Width() / 2, at.Y + c.Height() / 2};
        if (probe_.HitAt(form_, centre) == &c) Fail("hidden_not_hit", NameOf(c) + " is hidden but takes clicks");
        if (probe_.TakesFocus(c)) Fail("hidden_not_focusable", NameOf(c) + " is hidden but takes the focus");
    }

    void Bounds(const TControl& c) {
        if (HiddenByModel(c)) return;
        const TRect model{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
        const TRect peer = probe_.Bounds(c);
        if (peer != model) Fail("bounds_as_model", NameOf(c) + " at " + Describe(peer) + ", not " + Describe(model));
    }

    void Panel(const TControl& c) {
        const auto* panel = dynamic_cast<const TPanel*>(&c);
        if (!panel || HiddenByModel(c) || c.Width() < 4 || c.Height() < 4) return;
        const auto [topLeft, bottomRight] = BevelCorners(*panel);
        const TColor tl = probe_.PixelAt(c, {0, 0}), br = probe_.PixelAt(c, {c.Width() - 1, c.Height() - 1});
        if (tl != topLeft || br != bottomRight) {
            std::ostringstream s;
            s << NameOf(c) << ": bevel corners " << std::hex << tl << " and " << br << ", not " << topLeft << " and "
              << bottomRight;
            Fail("bevels_as_model", s.str());
        }
        // The face shows inside the bevel at the foot, below any caption,
        // where a panel without children has nothing else.
        if (panel->Controls().empty()) {
            const TRect client = panel->ClientRect();
            const TColor face = probe_.PixelAt(c, {client.Right - 1, client.Bottom - 1});
            if (face != Rgb(panel->Color())) {
                std::ostringstream s;
                s << NameOf(c) << ": face " << std::hex << face << ", not " << Rgb(panel->Color());
                Fail("colours_as_model", s.str());
            }
        }
        Caption(*panel);
    }

    // The caption's lines stand where the layout puts them: a block of
    // lines of the layout's height, centred in the client area, each line
    // inked about as high as its font, and nothing reaching the right edge.
    void Caption(const TPanel& panel) {
        const TCaptionLayout& layout = panel.CaptionLayout();
        if (layout.lines.empty() || !panel.Controls().empty()) return;
        const TRect client = panel.ClientRect();
        const TColor face = Rgb(panel.Color());
        const int32_t n = static_cast<int32_t>(layout.lines.size()), lh = layout.lineHeight;
        const int32_t top = client.Top + (client.Height() - CaptionHeight(layout)) / 2;
        std::vector<int32_t> first(n, -1), last(n, -1);
        int32_t inkRight = -1;
        const std::string name = NameOf(panel);
        for (int32_t y = client.Top; y < client.Bottom; ++y) {
            bool ink = false;
            for (int32_t x = client.Left; x < client.Right; ++x)
                if (probe_.PixelAt(panel, {x, y}) != face) {
                    ink = true;
                    inkRight = std::max(inkRight, x);
                }
            if (!ink) continue;
            // A pixel of slack either way for the backend's rounding.
            const int32_t line = y < top ? 0 : std::min((y - top) / lh, n - 1);
            if (y < top - 1 || y > top + n * lh) {
                Fail("caption_as_model", name + ": text in row " + std::to_string(y) + ", outside the lines");
                return;
            }
            if (first[line] < 0) first[line] = y;
            last[line] = y;
        }
        const int32_t pixels = layout.font.PixelHeight();
        for (int32_t i = 0; i < n; ++i) {
            const int32_t high = first[i] < 0 ? 0 : last[i] - first[i] + 1;
            if (high < pixels / 2 || high > lh + 1)
                Fail("caption_as_model", name + ": line " + std::to_string(i + 1) + " of " + std::to_string(n) +
                                             " is inked " + std::to_string(high) + " pixels high in a font of " +
                                             std::to_string(pixels));
        }
        if (inkRight >= client.Right - 1)
            Fail("caption_as_model", name + ": the caption reaches the panel's edge: it is cut");
    }

    void MinimumSize() {
        const TPoint shown = probe_.MinimumSize(form_);
        if (shown == TPoint{}) return;
        if (shown != TPoint{form_.MinimumClientWidth(), form_.MinimumClientHeight()})
            Fail("minimum_size_as_model", "the window's minimum size is " + std::to_string(shown.X) + " x " +
                                              std::to_string(shown.Y));
    }

    // The backend keeps from the system exactly the keys the model
    // consumed: Tab, Alt with an arrow and a key the form's handler
    // consumed; it passes on a key the handler left and the system's and
    // the browser's own keys, which no handler sees.
    void Keys() {
        struct Case {
            const char* what;
            Word key;
            TShiftState shift;
            bool consumed;
            bool handled;  // whether the form's handler sees it
        };
        const TShiftState ctrl = ssCtrl;
        const Case cases[] = {
            {"Tab", VK_TAB, {}, true, false},
            {"Alt+Up", VK_UP, ssAlt, true, true},
            {"a letter the form consumes", 'A', {}, true, true},
            {"a letter the form leaves", 'B', {}, false, true},
            {"Ctrl+P", 'P', ctrl, false, false},
            {"Ctrl++", VK_OEM_PLUS, ctrl, false, false},
            {"Ctrl+0", '0', ctrl, false, false},
            {"F5", VK_F5, {}, false, false},
        };
        const bool preview = form_.KeyPreview;
        TKeyEvent handler = std::move(form_.OnKeyDown);
        std::vector<Word> seen;
        form_.KeyPreview = true;
        form_.OnKeyDown = [&seen](TObject*, Word& key, TShiftState) {
            seen.push_back(key);
            if (key != 'B') key = 0;
        };
        for (const Case& c : cases) {
            seen.clear();
            const bool kept = probe_.KeyKept(form_, c.key, c.shift);
            if (kept != c.consumed)
                Fail("keys_as_model", std::string(c.what) + (kept ? " is kept from" : " is passed on to") +
                                          " the system, but the model " + (c.consumed ? "consumed" : "left") + " it");
            const bool handled = seen == std::vector<Word>{c.key};
            if (handled != c.handled)
                Fail("keys_as_model", std::string(c.what) + (handled ? " reached" : " did not reach") +
                                          " the form's handler");
        }
        form_.OnKeyDown = std::move(handler);
        form_.KeyPreview = preview;
    }

    std::vector<TContractFailure> failures;

private:
    TForm& form_;
    TBackendProbe& probe_;
};

}  // namespace

std::vector<TContractFailure> CheckScaledContract(TForm& form, TBackendProbe& probe) {
    std::vector<TContractFailure> failures;
    const double scale = form.ScreenScale();
    const int wide = BevelDevicePixels(scale);
    ForEachControl(form, [&](TControl& c) {
        const auto* panel = dynamic_cast<const TPanel*>(&c);
        if (!panel || HiddenByModel(c) || c.Width() < 8 || c.Height() < 8) return;
        const TPanelLook& look = panel->Look();
        // Only an outer frame whose lit lines differ from what lies inside
        // them shows where it ends.
        if (look.frames.empty() || Rgb(look.frames.front().light) == Rgb(look.face)) return;
        if (look.frames.size() > 1 && Rgb(look.frames[1].light) == Rgb(look.frames.front().light)) return;
        const TColor light = Rgb(look.frames.front().light);
        // Down from the middle of the top edge, and right from the middle of
        // the left edge: `wide` lit device pixels, then something else.
        const int midX = static_cast<int>(c.Width() * scale / 2), midY = static_cast<int>(c.Height() * scale / 2);
        int down = 0, across = 0;
        while (down <= wide && probe.DevicePixelAt(c, {midX, down}) == light) ++down;
        while (across <= wide && probe.DevicePixelAt(c, {across, midY}) == light) ++across;
        if (down != wide || across != wide) {
            std::ostringstream s;
            s << NameOf(c) << " at scale " << scale << ": its bevel is " << down << " device pixels high and "
              << across << " wide, not " << wide;
            failures.push_back({"bevel_width_as_model", s.str()});
        }
    });
    return failures;
}

std::vector<TContractFailure> CheckBackendContract(TForm& form, TBackendProbe& probe) {
    Table table(form, probe);
    ForEachControl(form, [&](TControl& c) {
        table.HiddenControls(c);
        table.Bounds(c);
        table.Panel(c);
    });
    table.MinimumSize();
    table.Keys();
    return table.failures;
}
