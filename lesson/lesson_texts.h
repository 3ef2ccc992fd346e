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

// The short title of each scene's figure, in the order of the script.
inline constexpr const char* kFigureTitles[] = {
    "長方形ABCDと対角線BD、長方形ABHGとEBCF",
    "対角線で分けた３組の三角形",
    "面積の等しい２組の長方形",
    "長方形ABCDと辺CD",
    "単位のない長方形ABCDと辺CD",
    "３つの座標系の長方形ABCD",
    "３つの座標系の長方形ABHG",
    "２つの座標系の長方形ABCD",
    "AG＝1 の長方形ABHG",
    "BC≧１ の場合の長方形BCQP",
    "BC≦１ の場合の長方形BCQP",
};

// What the surface is called for screen readers, and what each scene's figure
// shows, in the order of the script; the closing step keeps the last one.
inline constexpr const char* kFigureName = "図";
inline constexpr const char* kFigureDescriptions[] = {
    "長方形ABCDに対角線BDが引かれています。BD上の点Iを通る線分EFとGHがあり、"
    "長方形ABHGが赤、長方形EBCFが青の枠で示されています。",
    "同じ図が３つ並んでいます。対角線で２つに分けた三角形の組が、"
    "それぞれ赤と青の斜線で塗られています。",
    "下の段に図が２つ加わりました。左は長方形AEIGとIHCF、右は長方形ABHGとEBCFが、"
    "赤と青の斜線で塗られています。",
    "長方形ABCDが青の斜線で塗られ、辺CDが赤い太線で示されています。",
    "同じ長方形ABCDが描き直されています。辺CDは赤い太線のままです。",
    "１目盛りが１、２、４の３つの座標系が、点線の方眼と目盛りのある軸で並んでいます。"
    "それぞれに長方形ABCDが描かれています。",
    "３つの座標系それぞれに、辺ABに沿って幅が１目盛りの長方形ABHGが赤の斜線で加わりました。",
    "１目盛りが２と４の２つの座標系に、対角線BDのある長方形ABCDが描かれています。"
    "辺BCは青、辺CDは赤の太線です。",
    "どちらの座標系にも、AG＝1 の長方形ABHGが赤の斜線で加わりました。",
    "左の座標系（BC≧１）で、BDとGHの交わる高さに点P、Qをとり、"
    "長方形BCQPを青の斜線で塗っています。",
    "右の座標系（BC≦１）でも、BDとHGを延ばして交わる高さに点P、Qをとり、"
    "長方形BCQPを青の斜線で塗っています。",
};

}  // namespace texts
