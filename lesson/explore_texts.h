#pragma once
// The panel and control texts of the explorations, in UTF-8, as
// lesson_texts.h writes the lesson's.

namespace texts {

inline constexpr const char* kExplore1 =
    "やってみよう：\u3000点IをBD上で動かして、長方形の面積を比べよう";
inline constexpr const char* kExplore1Areas =
    "面積：\u3000AEIG＝%1\u3000IHCF＝%2\u3000ABHG＝%3\u3000EBCF＝%4";
// What the first exploration's slider moves, and where it is.
inline constexpr const char* kExplore1Slider = "点Iの位置";
inline constexpr const char* kExplore1Where = "BからDまでの%1分の%2";

inline constexpr const char* kExplore2 =
    "やってみよう：\u3000単位の長さを変えて、面積の値と辺CDの長さの値を比べよう";
inline constexpr const char* kExplore2Numbers =
    "単位＝%1\u3000BC＝%2\u3000CD＝%3\u3000面積＝%4\u3000";
// Which of the area's value and CD's value is the larger.
inline constexpr const char* kExplore2AreaLarger = "面積の値が大きい";
inline constexpr const char* kExplore2Equal = "面積の値とCDの値は等しい";
inline constexpr const char* kExplore2LengthLarger = "CDの値が大きい";
inline constexpr const char* kExplore2Slider = "単位の長さ";
inline constexpr const char* kExplore2Where = "１目盛りは%1";

inline constexpr const char* kExplore3 =
    "やってみよう：\u3000点Dを上下に、点Cを左右に動かして、BPの長さとBDの傾きを比べよう";
inline constexpr const char* kExplore3Numbers =
    "BC＝%1\u3000CD＝%2\u3000BDの傾き＝%3\u3000BP＝%4\u3000BCQPの面積＝%5";
// What the third exploration's sliders move, and where they stand.
inline constexpr const char* kExplore3SliderD = "点Dの高さ";
inline constexpr const char* kExplore3WhereD = "CDの長さは%1";
inline constexpr const char* kExplore3SliderC = "点Cの位置";
inline constexpr const char* kExplore3WhereC = "BCの長さは%1";

}  // namespace texts
