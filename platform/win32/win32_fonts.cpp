// The faces the forms ask for, found among the installed ones, and GDI fonts
// made once per font, smoothing and scale.

#include "win32_fonts.h"

#include "win32_peer.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

struct TFaceChoice {
    const char* named;                  // as the form description names it
    std::vector<const wchar_t*> faces;  // tried in this order
};

// The Japanese faces by kind: proportional gothic, proportional mincho and
// fixed-pitch gothic.
const TFaceChoice kFaceChoices[] = {
    {"ＭＳ Ｐゴシック", {L"ＭＳ Ｐゴシック", L"MS PGothic", L"Yu Gothic", L"Meiryo", L"IPAPGothic"}},
    {"ＭＳ Ｐ明朝", {L"ＭＳ Ｐ明朝", L"MS PMincho", L"Yu Mincho", L"IPAPMincho"}},
    {"ＭＳ ゴシック", {L"ＭＳ ゴシック", L"MS Gothic", L"IPAGothic"}},
    {"", {L"Segoe UI", L"Arial", L"DejaVu Sans", L"Tahoma"}},
};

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

}  // namespace

std::wstring FaceFor(const std::string& name) {
    static std::map<std::string, std::wstring> chosen;
    auto it = chosen.find(name);
    if (it != chosen.end()) return it->second;
    std::wstring face = Wide(name);
    for (const TFaceChoice& choice : kFaceChoices) {
        if (name != choice.named) continue;
        for (const wchar_t* candidate : choice.faces)
            if (FaceInstalled(candidate)) {
                face = candidate;
                break;
            }
    }
    return chosen[name] = face;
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
    const std::wstring face = FaceFor(font.Name);
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return fonts[key] = CreateFontIndirectW(&lf);
}
