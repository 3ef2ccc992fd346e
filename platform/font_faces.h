#pragma once
// The faces the form descriptions ask for, and the faces that stand in for
// them, in the order a backend tries them: those of the present language's
// row (languages.cpp). For Japanese and English these are the classic face
// under its two names, Windows' own later Japanese faces of the same kind,
// then the free IPA face of that kind (Debian's fonts-ipafont-gothic and
// -mincho). A backend shows the first of them that is installed, and where
// none is, the generic family. Every backend resolves a face through this
// one table.

#include "languages.h"

#include <string>
#include <vector>

const std::vector<TFaceSubstitute>& FaceSubstitutes();

// The entry for a face a form names, or null for a face the table does not
// know (the face itself is then asked for) and for the empty name (the
// platform's default face).
const TFaceSubstitute* FindFaceSubstitute(const std::string& named);
