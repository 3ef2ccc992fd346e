// What assistive technology (Narrator, NVDA) is told of a window: its name
// is the window's text, as screen readers read it for every window, and its
// description is set through the system's accessibility property service.
// A change of either is announced.

#include "win32_peer.h"

#include <initguid.h>
#include <oleacc.h>

namespace {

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
        return;
    }
    IAccPropServices* service = PropertyService();
    if (!service) return;
    const std::wstring text = Wide(*description);
    service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                            text.c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}
