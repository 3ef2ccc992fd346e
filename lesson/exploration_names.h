#pragma once
// What each problem's exploration is called where it is offered beside the
// lesson: the desktop menu's actions, the Start menu's entries and the
// page's last screen, in UTF-8, as lesson_texts.h writes the lesson's. The
// packaging reads the Japanese from here (app/CMakeLists.txt) and the other
// languages from po/.

namespace texts {

inline constexpr const char* kExploreName1 = "問題1を試す";
inline constexpr const char* kExploreName2 = "問題2を試す";
inline constexpr const char* kExploreName3 = "問題3を試す";
// By problem: the first names the exploration of problem 1.
inline constexpr const char* kExploreNames[] = {kExploreName1, kExploreName2, kExploreName3};

}  // namespace texts
