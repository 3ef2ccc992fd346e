// The faces the forms ask for, resolved once through the model's table of
// substitutes to the first one installed, which Qt then gives for the name.

#include "qt_fonts.h"

#include "font_faces.h"
#include "qt_convert.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>

void RegisterFontSubstitutes() {
    // The installed families, read once: asking for each face by name would
    // run fontconfig's substitution rules for every name, which costs more
    // than the rest of the start-up.
    const QStringList list = QFontDatabase::families();
    const QSet<QString> installed(list.begin(), list.end());
    for (const TFaceSubstitute& entry : FaceSubstitutes()) {
        const QString named = ToQString(entry.named);
        // What a language registered before is another language's.
        QFont::removeSubstitutions(named);
        // One stand-in each, the first installed: asked for a face that is
        // not installed, Qt would search fontconfig's whole fallback list.
        // The named face itself stands for itself only where the language
        // lists it: a Japanese face would set Chinese in Japanese forms.
        for (const std::string& face : entry.faces) {
            const QString candidate = ToQString(face);
            if (!installed.contains(candidate)) continue;
            if (candidate != named) QFont::insertSubstitution(named, candidate);
            break;
        }
    }
}
