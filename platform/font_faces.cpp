#include "font_faces.h"

#include "translation.h"

const std::vector<TFaceSubstitute>& FaceSubstitutes() { return CurrentLanguage().faces; }

const TFaceSubstitute* FindFaceSubstitute(const std::string& named) {
    for (const TFaceSubstitute& entry : FaceSubstitutes())
        if (entry.named == named) return &entry;
    return nullptr;
}
