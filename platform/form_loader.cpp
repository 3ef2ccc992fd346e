#include "form_loader.h"

#include "button.h"
#include "dispatch.h"
#include "errors.h"
#include "form.h"
#include "image.h"
#include "panel.h"
#include "ranged_control.h"
#include "split_list.h"
#include "translation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace {

// One value of a property: a number, a quoted string, an identifier or a
// set of identifiers.
struct Value {
    enum Kind { Number, String, Ident, Set } kind = Ident;
    long long number = 0;
    std::string text;
    std::vector<std::string> items;
};

[[noreturn]] void Fail(int line, const std::string& what) {
    throw Exception("Form description, line " + std::to_string(line) + ": " + what);
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

Value ParseValue(const std::string& raw, int line) {
    Value v;
    if (raw.empty()) Fail(line, "missing value");
    if (raw.front() == '\'') {
        v.kind = Value::String;
        // '' inside a string stands for one quote.
        size_t i = 1;
        for (;;) {
            if (i >= raw.size()) Fail(line, "unterminated string");
            if (raw[i] == '\'') {
                if (i + 1 < raw.size() && raw[i + 1] == '\'') {
                    v.text += '\'';
                    i += 2;
                    continue;
                }
                if (i + 1 != raw.size()) Fail(line, "text after string");
                break;
            }
            v.text += raw[i++];
        }
        return v;
    }
    if (raw.front() == '[') {
        if (raw.back() != ']') Fail(line, "unterminated set");
        v.kind = Value::Set;
        for (const std::string& part : SplitList(raw.substr(1, raw.size() - 2), ',', TEmptyParts::Keep)) {
            const std::string item = Trim(part);
            if (!item.empty()) v.items.push_back(item);
        }
        return v;
    }
    if (raw.front() == '-' || std::isdigit(static_cast<unsigned char>(raw.front()))) {
        v.kind = Value::Number;
        const char* end = raw.data() + raw.size();
        const auto [used, error] = std::from_chars(raw.data(), end, v.number);
        if (error != std::errc{} || used != end) Fail(line, "bad number " + raw);
        return v;
    }
    v.kind = Value::Ident;
    v.text = raw;
    return v;
}

template <class E>
E Enum(const Value& v, const std::map<std::string, E>& names, int line) {
    if (v.kind != Value::Ident) Fail(line, "expected a name");
    auto it = names.find(v.text);
    if (it == names.end()) Fail(line, "unknown value " + v.text);
    return it->second;
}

int32_t Int(const Value& v, int line) {
    if (v.kind != Value::Number) Fail(line, "expected a number");
    if (v.number < INT32_MIN || v.number > INT32_MAX) Fail(line, "number out of range");
    return static_cast<int32_t>(v.number);
}

bool Bool(const Value& v, int line) {
    return Enum<bool>(v, {{"True", true}, {"False", false}}, line);
}

const std::string& Str(const Value& v, int line) {
    if (v.kind != Value::String) Fail(line, "expected a string");
    return v.text;
}

TColor Color(const Value& v, int line) {
    if (v.kind == Value::Number) return static_cast<TColor>(v.number);
    return Enum<TColor>(v,
                        {{"clBlack", clBlack}, {"clWhite", clWhite}, {"clRed", clRed}, {"clBlue", clBlue},
                         {"clGray", clGray}, {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText},
                         {"clWindow", clWindow}},
                        line);
}

// The font a control shows now: its own, or the nearest ancestor's.
TFont EffectiveFont(const TControl* c) {
    while (c && c->ParentFont()) c = c->Parent();
    return c ? c->Font() : TFont{};
}

class Loader {
public:
    explicit Loader(TForm& form) : form_(form) {}

    void Run(const std::string& text) {
        std::vector<TControl*> stack;
        int line = 0;
        bool rootSeen = false;
        for (const std::string& raw : SplitList(text, '\n', TEmptyParts::Keep)) {
            ++line;
            const std::string s = Trim(raw);
            if (s.empty() || s.rfind("//", 0) == 0) continue;
            if (s.rfind("object ", 0) == 0) {
                const size_t colon = s.find(':');
                if (colon == std::string::npos) Fail(line, "expected 'object Name: TClass'");
                const std::string name = Trim(s.substr(7, colon - 7));
                const std::string cls = Trim(s.substr(colon + 1));
                if (stack.empty()) {
                    if (rootSeen) Fail(line, "a second root object");
                    rootSeen = true;
                    form_.Name = name;
                    stack.push_back(&form_);
                } else {
                    auto* parent = dynamic_cast<TWinControl*>(stack.back());
                    if (!parent) Fail(line, stack.back()->Name + " cannot hold controls");
                    TControl* c = Create(cls, line);
                    c->Name = name;
                    c->SetParent(parent);
                    switch (form_.AssignField(name, c)) {
                    case TForm::TFieldResult::Stored: break;
                    case TForm::TFieldResult::NoField: Fail(line, "no field " + name);
                    case TForm::TFieldResult::WrongClass: Fail(line, "field " + name + " is not a " + cls);
                    }
                    stack.push_back(c);
                }
                bindingsStarted_ = false;
                continue;
            }
            if (s == "end") {
                if (stack.empty()) Fail(line, "unbalanced end");
                stack.pop_back();
                bindingsStarted_ = false;
                continue;
            }
            const size_t eq = s.find('=');
            if (eq == std::string::npos || stack.empty()) Fail(line, "expected 'Property = value'");
            const std::string prop = Trim(s.substr(0, eq));
            const Value value = ParseValue(Trim(s.substr(eq + 1)), line);
            if (prop.rfind("On", 0) == 0) {
                Bind(*stack.back(), prop, value, line);
                bindingsStarted_ = true;
            } else {
                // Bindings come last, so that setting values raises no event.
                if (bindingsStarted_) Fail(line, "property " + prop + " after an event binding");
                Set(*stack.back(), prop, value, line);
            }
        }
        if (!stack.empty()) Fail(line, "missing end");
        if (!rootSeen) Fail(line, "no root object");
    }

private:
    TControl* Create(const std::string& cls, int line) {
        if (cls == "TPanel") return new TPanel(&form_);
        if (cls == "TButton") return new TButton(&form_);
        if (cls == "TTrackBar") return new TTrackBar(&form_);
        if (cls == "TScrollBar") return new TScrollBar(&form_);
        if (cls == "TImage") return new TImage(&form_);
        Fail(line, "unknown class " + cls);
    }

    void SetFontPart(TControl& c, const std::string& part, const Value& v, int line) {
        TFont f = EffectiveFont(&c);
        if (part == "Charset") return;  // the faces carry their own character set
        if (part == "Color") f.Color = Color(v, line);
        else if (part == "Height") f.Size = static_cast<int32_t>(std::lround(-Int(v, line) * 72.0 / 96.0));
        else if (part == "Name") f.Name = Str(v, line);
        else if (part == "Style") {
            if (v.kind != Value::Set) Fail(line, "expected a set");
            f.Style = TFontStyles();
            for (const auto& item : v.items)
                f.Style = f.Style | Enum<TFontStyle>(Value{Value::Ident, 0, item, {}},
                                                     {{"fsBold", fsBold}, {"fsItalic", fsItalic},
                                                      {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}},
                                                     line);
        } else Fail(line, "unknown property Font." + part);
        c.SetFont(f);
    }

    void Set(TControl& c, const std::string& prop, const Value& v, int line) {
        if (prop.rfind("Font.", 0) == 0) return SetFontPart(c, prop.substr(5), v, line);
        if (prop == "Left") return c.SetLeft(Int(v, line));
        if (prop == "Top") return c.SetTop(Int(v, line));
        if (prop == "Width") return c.SetWidth(Int(v, line));
        if (prop == "Height") return c.SetHeight(Int(v, line));
        if (prop == "Tag") { c.Tag = Int(v, line); return; }
        if (prop == "TabOrder") { c.TabOrder = Int(v, line); return; }
        if (prop == "Visible") return c.SetVisible(Bool(v, line));
        if (prop == "ParentFont") {
            if (Bool(v, line)) Fail(line, "ParentFont = True is the default");
            return c.SetFont(EffectiveFont(&c));
        }
        if (prop == "Align")
            return c.SetAlign(Enum<TAlign>(v, {{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom},
                                               {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}},
                                           line));
        if (prop == "Anchors") {
            if (v.kind != Value::Set) Fail(line, "expected a set");
            TAnchors a = 0;
            for (const auto& item : v.items)
                a |= Enum<TAnchorKind>(Value{Value::Ident, 0, item, {}},
                                       {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight},
                                        {"akBottom", akBottom}},
                                       line);
            return c.SetAnchors(a);
        }
        if (prop == "Hint") {
            c.SetHint(Str(v, line));
            return;
        }
        if (prop == "ShowHint" || prop == "ParentShowHint") { Bool(v, line); return; }
        if (auto* w = dynamic_cast<TWinControl*>(&c); w && prop == "TabStop") {
            w->SetTabStop(Bool(v, line));
            return;
        }
        if (auto* f = dynamic_cast<TForm*>(&c)) return SetForm(*f, prop, v, line);
        if (auto* p = dynamic_cast<TPanel*>(&c)) return SetPanel(*p, prop, v, line);
        if (auto* b = dynamic_cast<TButton*>(&c)) {
            if (prop == "Caption") return b->SetCaption(Translate(Str(v, line)));
        }
        if (auto* t = dynamic_cast<TTrackBar*>(&c)) return SetTrackBar(*t, prop, v, line);
        if (auto* s = dynamic_cast<TScrollBar*>(&c)) return SetScrollBar(*s, prop, v, line);
        Fail(line, "unknown property " + prop + " of " + c.Name);
    }

    void SetForm(TForm& f, const std::string& prop, const Value& v, int line) {
        if (prop == "Caption") return f.SetCaption(Translate(Str(v, line)));
        if (prop == "Color") return f.SetColor(Color(v, line));
        if (prop == "ClientWidth") return f.SetClientSize(Int(v, line), f.DesignClientHeight());
        if (prop == "ClientHeight") return f.SetClientSize(f.DesignClientWidth(), Int(v, line));
        if (prop == "KeyPreview") { f.KeyPreview = Bool(v, line); return; }
        if (prop == "Constraints.MinWidth")
            return f.SetMinimumClientSize(Int(v, line), f.MinimumClientHeight());
        if (prop == "Constraints.MinHeight")
            return f.SetMinimumClientSize(f.MinimumClientWidth(), Int(v, line));
        if (prop == "Position") {
            f.Position = Enum<TPosition>(v, {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}}, line);
            return;
        }
        if (prop == "PixelsPerInch" || prop == "TextHeight") { Int(v, line); return; }
        Fail(line, "unknown property " + prop + " of " + f.Name);
    }

    void SetPanel(TPanel& p, const std::string& prop, const Value& v, int line) {
        const std::map<std::string, TBevelCut> bevels{
            {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
        if (prop == "Caption") return p.SetCaption(Translate(Str(v, line)));
        if (prop == "Color") return p.SetColor(Color(v, line));
        if (prop == "BevelOuter") return p.SetBevelOuter(Enum(v, bevels, line));
        if (prop == "BevelInner") return p.SetBevelInner(Enum(v, bevels, line));
        if (prop == "Alignment")
            return p.SetAlignment(Enum<TAlignment>(
                v, {{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}},
                line));
        Fail(line, "unknown property " + prop + " of " + p.Name);
    }

    void SetTrackBar(TTrackBar& t, const std::string& prop, const Value& v, int line) {
        if (prop == "Min") return t.SetMin(Int(v, line));
        if (prop == "Max") return t.SetMax(Int(v, line));
        if (prop == "Position") return t.SetPosition(Int(v, line));
        if (prop == "Orientation")
            return t.SetOrientation(
                Enum<TTrackBarOrientation>(v, {{"trHorizontal", trHorizontal}, {"trVertical", trVertical}}, line));
        if (prop == "LineSize") return t.SetLineSize(Int(v, line));
        if (prop == "PageSize") return t.SetPageSize(Int(v, line));
        // Look of the scale only; the layer draws a plain slider.
        if (prop == "Frequency" || prop == "ThumbLength" || prop == "SelStart" || prop == "SelEnd") {
            Int(v, line);
            return;
        }
        if (prop == "TickMarks") { Enum<int>(v, {{"tmTopLeft", 0}, {"tmBottomRight", 1}, {"tmBoth", 2}}, line); return; }
        if (prop == "TickStyle") { Enum<int>(v, {{"tsAuto", 0}, {"tsManual", 1}, {"tsNone", 2}}, line); return; }
        Fail(line, "unknown property " + prop + " of " + t.Name);
    }

    void SetScrollBar(TScrollBar& s, const std::string& prop, const Value& v, int line) {
        if (prop == "Min") return s.SetMin(Int(v, line));
        if (prop == "Max") return s.SetMax(Int(v, line));
        if (prop == "Position") return s.SetPosition(Int(v, line));
        if (prop == "Kind")
            return s.SetKind(Enum<TScrollBarKind>(v, {{"sbHorizontal", sbHorizontal}, {"sbVertical", sbVertical}}, line));
        if (prop == "SmallChange") return s.SetSmallChange(Int(v, line));
        if (prop == "LargeChange") return s.SetLargeChange(Int(v, line));
        if (prop == "PageSize") return s.SetPageSize(Int(v, line));
        Fail(line, "unknown property " + prop + " of " + s.Name);
    }

    void Bind(TControl& c, const std::string& event, const Value& v, int line) {
        if (v.kind != Value::Ident) Fail(line, "expected a method name");
        const std::string& method = v.text;
        auto notify = [&]() -> TNotifyEvent {
            const TNotifyEvent* m = form_.FindNotifyMethod(method);
            if (!m) Fail(line, "no method " + method);
            return *m;
        };
        if (auto* f = dynamic_cast<TForm*>(&c)) {
            if (event == "OnCreate") { f->OnCreate = notify(); return; }
            if (event == "OnResize") { f->OnResize = notify(); return; }
            if (event == "OnKeyDown") {
                const TKeyEvent* m = form_.FindKeyMethod(method);
                if (!m) Fail(line, "no method " + method);
                f->OnKeyDown = *m;
                return;
            }
        }
        if (auto* b = dynamic_cast<TButton*>(&c); b && event == "OnClick") { b->OnClick = notify(); return; }
        if (auto* t = dynamic_cast<TTrackBar*>(&c); t && event == "OnChange") { t->OnChange = notify(); return; }
        if (auto* s = dynamic_cast<TScrollBar*>(&c); s && event == "OnScroll") {
            const TScrollEvent* m = form_.FindScrollMethod(method);
            if (!m) Fail(line, "no method " + method);
            s->OnScroll = *m;
            return;
        }
        Fail(line, "unknown event " + event + " of " + c.Name);
    }

    TForm& form_;
    bool bindingsStarted_ = false;
};

}  // namespace

void TFormLoader::Load(TForm& form, const std::string& description) {
    Loader(form).Run(description);
    if (form.OnCreate) Dispatch([&form] { form.OnCreate(&form); });
}
