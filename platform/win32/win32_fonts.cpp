// The faces the forms ask for, found among the installed ones, and GDI fonts
// made once per font, smoothing and scale.

#include "win32_fonts.h"

#include "font_faces.h"
#include "win32_peer.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The default face, which the forms ask for with an empty name: Windows'
// own interface face, and faces of its kind elsewhere (Wine).
const wchar_t* const kDefaultFaces[] = {L"Segoe UI", L"Arial", L"DejaVu Sans", L"Tahoma"};

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FaceInstalled(const std::wstring& face) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &query, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

BYTE GenericFamily(TGenericFamily generic) {
    switch (generic) {
    case gfSerif: return VARIABLE_PITCH | FF_ROMAN;
    case gfMonospace: return FIXED_PITCH | FF_MODERN;
    case gfSansSerif: break;
    }
    return VARIABLE_PITCH | FF_SWISS;
}

}  // namespace

TFaceChoice FaceFor(const std::string& name) {
    static std::map<std::string, TFaceChoice> chosen;
    auto it = chosen.find(name);
    if (it != chosen.end()) return it->second;
    TFaceChoice choice{Wide(name), DEFAULT_PITCH | FF_DONTCARE};
    if (name.empty()) {
        for (const wchar_t* candidate : kDefaultFaces)
            if (FaceInstalled(candidate)) {
                choice.face = candidate;
                break;
            }
    } else if (const TFaceSubstitute* substitute = FindFaceSubstitute(name)) {
        // None installed: the system's font mapper picks a face of the kind.
        choice.family = GenericFamily(substitute->generic);
        for (const std::string& candidate : substitute->faces)
            if (FaceInstalled(Wide(candidate))) {
                choice = {Wide(candidate), DEFAULT_PITCH | FF_DONTCARE};
                break;
            }
    }
    return chosen[name] = choice;
}

HFONT FontHandle(const TFont& font, TGlyphs glyphs, double scale) {
    using TKey = std::tuple<std::string, int32_t, bool, bool, bool, bool, TGlyphs, double>;
    static std::map<TKey, HFONT> fonts;
    const int32_t pixels = font.PixelHeight();
    const TKey key{font.Name,
                   pixels,
                   font.Style.Contains(fsBold),
                   font.Style.Contains(fsItalic),
                   font.Style.Contains(fsUnderline),
                   font.Style.Contains(fsStrikeOut),
                   glyphs,
                   scale};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    LOGFONTW lf{};
    // A negative height asks for the character height, as the model's pixel
    // heights are.
    lf.lfHeight = -std::max(1, static_cast<int>(pixels * scale + 0.5));
    lf.lfWeight = font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Style.Contains(fsItalic);
    lf.lfUnderline = font.Style.Contains(fsUnderline);
    lf.lfStrikeOut = font.Style.Contains(fsStrikeOut);
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = glyphs == TGlyphs::Crisp ? NONANTIALIASED_QUALITY : CLEARTYPE_QUALITY;
    const TFaceChoice face = FaceFor(font.Name);
    lf.lfPitchAndFamily = face.family;
    wcsncpy(lf.lfFaceName, face.face.c_str(), LF_FACESIZE - 1);
    return fonts[key] = CreateFontIndirectW(&lf);
}
