// The faces the forms ask for, resolved once through the model's table of
// substitutes to the first one installed, which Qt then gives for the name.

#include "qt_fonts.h"

#include "font_faces.h"
#include "qt_convert.h"

#include <QFont>
#include <QFontDatabase>

void RegisterFontSubstitutes() {
    for (const TFaceSubstitute& entry : FaceSubstitutes()) {
        const QString named = ToQString(entry.named);
        if (QFontDatabase::hasFamily(named)) continue;
        // One stand-in each: asked for a face that is not installed, Qt would
        // search fontconfig's whole fallback list.
        for (const std::string& face : entry.faces) {
            const QString candidate = ToQString(face);
            if (candidate == named || !QFontDatabase::hasFamily(candidate)) continue;
            QFont::insertSubstitution(named, candidate);
            break;
        }
    }
}
