#pragma once
// GDI fonts for the model's fonts. Internal to the Win32 backend.

#include "canvas.h"
#include "win32_peer.h"

#include <string>

// The face that stands in for a face the forms name, as the model's table of
// substitutes orders them (font_faces.h): the first one installed, else the
// name itself with the generic family of its kind, for the system's font
// mapper. An empty name is the default sans face. A face the table does not
// know is asked for as it is.
struct TFaceChoice {
    std::wstring face;
    BYTE family;  // a LOGFONT's lfPitchAndFamily
};
TFaceChoice FaceFor(const std::string& name);

// Whether glyphs are smoothed (the panels' captions and buttons) or drawn in
// the font colour alone (the canvas).
enum class TGlyphs { Smooth, Crisp };

// The GDI font of a model font, its pixel height times `scale`. Fonts are
// kept for the program's run; the caller must not delete them.
HFONT FontHandle(const TFont& font, TGlyphs glyphs, double scale = 1.0);
