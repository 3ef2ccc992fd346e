#pragma once
// GDI fonts for the model's fonts. Internal to the Win32 backend.

#include "canvas.h"
#include "win32_peer.h"

#include <string>

// The face that stands in for a face the forms name: the face itself where
// Windows has it, else Windows' own Japanese faces of the same kind, else
// the IPA faces (under Wine, through fontconfig). An empty name is the
// default sans face.
std::wstring FaceFor(const std::string& name);

// Whether glyphs are smoothed (the panels' captions and buttons) or drawn in
// the font colour alone (the canvas).
enum class TGlyphs { Smooth, Crisp };

// The GDI font of a model font, its pixel height times `scale`. Fonts are
// kept for the program's run; the caller must not delete them.
HFONT FontHandle(const TFont& font, TGlyphs glyphs, double scale = 1.0);
