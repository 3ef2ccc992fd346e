#include "font_faces.h"

const std::vector<TFaceSubstitute>& FaceSubstitutes() {
    // Proportional gothic, proportional mincho and fixed-pitch gothic.
    static const std::vector<TFaceSubstitute> table{
        {"ＭＳ Ｐゴシック", {"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic", "Meiryo", "IPAPGothic"}, gfSansSerif},
        {"ＭＳ Ｐ明朝", {"ＭＳ Ｐ明朝", "MS PMincho", "Yu Mincho", "IPAPMincho"}, gfSerif},
        {"ＭＳ ゴシック", {"ＭＳ ゴシック", "MS Gothic", "IPAGothic"}, gfMonospace},
    };
    return table;
}

const TFaceSubstitute* FindFaceSubstitute(const std::string& named) {
    for (const TFaceSubstitute& entry : FaceSubstitutes())
        if (entry.named == named) return &entry;
    return nullptr;
}
