// What assistive technology (Narrator, NVDA) is told of a window: its name
// is the window's text, as screen readers read it for every window; its
// role and description are set through the system's accessibility property
// service. A piece of text (the question, the hint) is a polite live region,
// so that a change of it is read out; any change of a name or description
// is announced.

#include "win32_accessibility.h"

#include "win32_support.h"

#include <initguid.h>
#include <oleacc.h>

namespace {

// UI Automation's LiveSetting property, and its value Polite: Narrator reads
// a change of a live region when it has finished what it is saying.
// {C12BCD8E-2A8E-4950-8AE7-3625111D58EB}
const GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kOff = 0, kPolite = 1;

// The window properties that mark a piece of text told its role, a live
// one, and one told to be quiet.
constexpr const wchar_t* kText = L"mordune.text";
constexpr const wchar_t* kLive = L"mordune.live";
constexpr const wchar_t* kQuiet = L"mordune.quiet";

void SetProperty(IAccPropServices* service, HWND window, const GUID& property, long value) {
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = value;
    service->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, v);
}

// The service that annotates windows for assistive technology, made once;
// null where the system has none.
IAccPropServices* PropertyService() {
    static IAccPropServices* service = [] {
        IAccPropServices* s = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&s))))
            return static_cast<IAccPropServices*>(nullptr);
        return s;
    }();
    return service;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

void SetAccessibleText(HWND window, const std::string& name, const std::string* description) {
    if (!description) {
        const std::wstring text = Wide(name);
        if (WindowText(window) == text) return;
        SetWindowTextW(window, text.c_str());
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
        if (GetPropW(window, kLive)) NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    IAccPropServices* service = PropertyService();
    if (!service) return;
    const std::wstring text = Wide(*description);
    service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                            text.c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleValue(HWND window, const std::string& value) {
    IAccPropServices* service = PropertyService();
    if (!service) return;
    MSAAPROPID property = PROPID_ACC_VALUE;
    if (value.empty()) {
        service->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    } else {
        const std::wstring text = Wide(value);
        service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, text.c_str());
    }
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleRole(HWND window, TAccessibleRole role) {
    IAccPropServices* service = PropertyService();
    long msaaRole = 0;
    switch (role) {
    case arPane: msaaRole = ROLE_SYSTEM_PANE; break;
    case arText: msaaRole = ROLE_SYSTEM_STATICTEXT; break;
    case arGraphic: msaaRole = ROLE_SYSTEM_GRAPHIC; break;
    case arDefault: return;  // the system's own (buttons)
    }
    // A piece of text is live unless it was told to be quiet.
    if (role == arText) SetPropW(window, kText, reinterpret_cast<HANDLE>(1));
    else RemovePropW(window, kText);
    const bool live = role == arText && !GetPropW(window, kQuiet);
    if (live) SetPropW(window, kLive, reinterpret_cast<HANDLE>(1));
    else RemovePropW(window, kLive);
    if (!service) return;
    SetProperty(service, window, PROPID_ACC_ROLE, msaaRole);
    if (role == arText) SetProperty(service, window, kLiveSettingProperty, live ? kPolite : kOff);
}

void SetLiveText(HWND window, bool live) {
    if (live) RemovePropW(window, kQuiet);
    else SetPropW(window, kQuiet, reinterpret_cast<HANDLE>(1));
    // A piece of text already told its role is told it again.
    if (GetPropW(window, kText)) SetAccessibleRole(window, arText);
}
