#pragma once
// The lesson's script: one row per scene, in the order "次へ" plays them. A
// pass through the lesson is its steps: the scenes, then the closing text.
// The number of steps and the closing step follow from the rows, and so does
// everything that counts steps: the exports, the handout and the progress
// record. Each scene draws over the ones before it, so a step is reached by
// playing the rows before it.

#include "form_main.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

// A scene: the form's routine that sets its panels and draws its figure, and
// the figure's short title and what it shows, for screen readers, in the
// Japanese that the catalogue translates.
struct TScene {
    void (TFormMain::*Show)();
    const char* FigureTitle;
    const char* FigureDescription;
};

// The rows, in a class of their own that the form lets name its routines.
struct TLessonScript {
    static constexpr TScene kScenes[] = {
        {&TFormMain::ShowProblem1, "長方形ABCDと対角線BD、長方形ABHGとEBCF",
         "長方形ABCDに対角線BDが引かれています。BD上の点Iを通る線分EFとGHがあり、"
         "長方形ABHGが赤、長方形EBCFが青の枠で示されています。"},
        {&TFormMain::ShowHint1, "対角線で分けた３組の三角形",
         "同じ図が３つ並んでいます。対角線で２つに分けた三角形の組が、"
         "それぞれ赤と青の斜線で塗られています。"},
        {&TFormMain::ShowConclusion1, "面積の等しい２組の長方形",
         "下の段に図が２つ加わりました。左は長方形AEIGとIHCF、右は長方形ABHGとEBCFが、"
         "赤と青の斜線で塗られています。"},
        {&TFormMain::ShowProblem2, "長方形ABCDと辺CD",
         "長方形ABCDが青の斜線で塗られ、辺CDが赤い太線で示されています。"},
        {&TFormMain::ShowImpossible2, "単位のない長方形ABCDと辺CD",
         "同じ長方形ABCDが描き直されています。辺CDは赤い太線のままです。"},
        {&TFormMain::ShowRevised2, "３つの座標系の長方形ABCD",
         "１目盛りが１、２、４の３つの座標系が、点線の方眼と目盛りのある軸で並んでいます。"
         "それぞれに長方形ABCDが描かれています。"},
        {&TFormMain::ShowAnswer2, "３つの座標系の長方形ABHG",
         "３つの座標系それぞれに、辺ABに沿って幅が１目盛りの長方形ABHGが赤の斜線で加わりました。"},
        {&TFormMain::ShowProblem3, "２つの座標系の長方形ABCD",
         "１目盛りが２と４の２つの座標系に、対角線BDのある長方形ABCDが描かれています。"
         "辺BCは青、辺CDは赤の太線です。"},
        {&TFormMain::ShowHint3, "AG＝1 の長方形ABHG",
         "どちらの座標系にも、AG＝1 の長方形ABHGが赤の斜線で加わりました。"},
        {&TFormMain::ShowCaseLarge3, "BC≧１ の場合の長方形BCQP",
         "左の座標系（BC≧１）で、BDとGHの交わる高さに点P、Qをとり、"
         "長方形BCQPを青の斜線で塗っています。"},
        {&TFormMain::ShowCaseSmall3, "BC≦１ の場合の長方形BCQP",
         "右の座標系（BC≦１）でも、BDとHGを延ばして交わる高さに点P、Qをとり、"
         "長方形BCQPを青の斜線で塗っています。"},
    };
};

// The scenes, step by step: scene s is step s.
inline constexpr const auto& kScenes = TLessonScript::kScenes;
// The step after the last scene, which shows the closing text and keeps the
// last scene's figure and description.
inline constexpr int32_t kClosingStep = static_cast<int32_t>(std::size(kScenes));
// The number of steps in one pass: the scenes and the closing text.
inline constexpr int32_t kStepsPerPass = kClosingStep + 1;

// A step as the lesson writes it: "0" to the number of the closing step,
// digits only, without a leading zero; anything else is none.
std::optional<int32_t> ReadStep(std::string_view text);
// The step the lesson opens at where the progress record gives none back
// (--step, ?step=); without it, step 0.
void AskStartStep(std::optional<int32_t> step);
