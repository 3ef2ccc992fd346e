#pragma once
// The panel texts of the lesson, in UTF-8. Full-width spaces are written as
// \u3000 so that they can be seen and counted.

namespace texts {

inline constexpr const char* kProblem1 =
    "問題：\u3000長方形ABHGと長方形EBCF、どちらの面積が大きいでしょうか？";
inline constexpr const char* kHint1 =
    "ヒント：\u3000３組の三角形はそれぞれ面積が等しい";
inline constexpr const char* kConclusion1 =
    "結論：\u3000２組の長方形は、それぞれ面積が等しい";
inline constexpr const char* kProblem2 =
    "問題：\u3000長方形ABCDの面積の値と辺CDの長さの値はどちらが大きいでしょうか？";
inline constexpr const char* kImpossible2 =
    "無理：\u3000単位（１の長さ）がわからないと値が決まりません";
inline constexpr const char* kRevised2 =
    "改題：\u3000３つの座標系で考えてください";
inline constexpr const char* kAnswer2 =
    "\u3000\u3000\u3000長さ×１\u3000の長方形ABHGを作って、面積どうしを比べるとわかります";
inline constexpr const char* kProblem3 =
    "問題：\u3000線分CDの長さの値と長方形BCQPの面積の値が等しいようなP,Qはどこでしょうか？";
inline constexpr const char* kHint3 =
    "ヒント：\u3000AG＝1 の長方形ABHGを作って考えます";
inline constexpr const char* kCaseLarge3 =
    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000BC≧１ の場合";
inline constexpr const char* kCaseSmall3 =
    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000BC≧１ の場合\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000BC≦１ の場合";
inline constexpr const char* kClosing =
    "終わり\u3000\u3000\u3000BPの長さ＝BDの傾き を確認してください";

// What the surface is called for screen readers until its first scene
// names it: each scene's figure is named by its title, and described, as
// the script says (lesson_steps.h).
inline constexpr const char* kFigureName = "図";

}  // namespace texts
