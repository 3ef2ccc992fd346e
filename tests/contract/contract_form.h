#pragma once
// The form that every backend's contract test shows: the test form with a
// question long enough to be set smaller and to wrap, panels of every bevel
// kind and a minimum size; the widths it is shown at; and the failures of
// the table as one text.

#include "contract/backend_contract.h"
#include "model/component_fixture.h"

#include <cstddef>
#include <string>
#include <vector>

struct TContractWidth {
    int32_t width;
    std::size_t questionLines;  // the lines the question is laid out on
};

// At the design size, where the question is set smaller; narrower, where it
// wraps (still wider than high, so in the form's own layout); and wide,
// where it is set in its own size.
inline constexpr TContractWidth kContractWidths[] = {{737, 1}, {430, 2}, {1500, 1}};
inline constexpr int32_t kContractHeight = 427;

// Loads the test form and gives it what the table looks at.
inline void PrepareContractForm(TTestForm& form) {
    TFormLoader::Load(form, kTestFormDescription);
    form.SetMinimumClientSize(300, 200);
    TFont mincho;
    mincho.Name = "ＭＳ Ｐ明朝";
    mincho.Size = 18;
    form.Top1->SetFont(mincho);
    form.Top1->SetColor(clWhite);
    form.Top1->SetAlignment(taLeftJustify);
    form.Top1->SetCaption("問題：\u3000長方形ABCDの面積の値と辺CDの長さの値はどちらが大きいでしょうか？");
    form.Top2->SetFont(mincho);
    form.Top2->SetBevelOuter(bvLowered);
    form.Top2->SetCaption("結論：\u3000２組の長方形");
    form.Foot->SetBevelOuter(bvRaised);
}

inline std::string ContractReport(const std::vector<TContractFailure>& failures) {
    std::string s;
    for (const TContractFailure& f : failures) s += f.caseName + ": " + f.what + "\n";
    return s;
}
