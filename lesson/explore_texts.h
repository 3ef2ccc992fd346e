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

}  // namespace texts
