// Fonts as the page's CSS writes them. A face that a form names is asked for
// under the names of the faces that stand in for it, in the model's order
// (font_faces.h), then its generic family, so that the browser shows the
// first one installed, as the desktop does.

#include "web_peer.h"

#include "font_faces.h"

namespace {

// A face's name as a CSS string.
std::string Quoted(const std::string& face) {
    std::string out = "\"";
    for (const char c : face) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

const char* GenericName(TGenericFamily generic) {
    switch (generic) {
    case gfSansSerif: return "sans-serif";
    case gfSerif: return "serif";
    case gfMonospace: return "monospace";
    }
    return "sans-serif";
}

}  // namespace

std::string CssFamily(const std::string& name) {
    // An empty name is the default face.
    if (name.empty()) return "sans-serif";
    const TFaceSubstitute* substitute = FindFaceSubstitute(name);
    // A face the table does not know is asked for as it is.
    if (!substitute) return Quoted(name) + ", sans-serif";
    std::string family;
    for (const std::string& face : substitute->faces) family += Quoted(face) + ", ";
    return family + GenericName(substitute->generic);
}

std::string CssFont(const TFont& font) {
    std::string css;
    if (font.Style.Contains(fsItalic)) css += "italic ";
    if (font.Style.Contains(fsBold)) css += "bold ";
    return css + std::to_string(std::max(font.PixelHeight(), 1)) + "px " + CssFamily(font.Name);
}
