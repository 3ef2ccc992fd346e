#pragma once
// How the program reaches an exploration, and where an exploration's
// buttons lead: to the lesson, which opens at its first step in the
// exploration's place, or out of the program.

class TApplication;
class TForm;

// The problems that have an exploration: 1 to this.
inline constexpr int kExploredProblems = 3;

// Makes the exploration of the problem (1 to kExploredProblems) the
// application's form; false, and nothing made, for any other number.
bool CreateExploration(TApplication& application, int problem);

// Opens the lesson (made once) as the program's main form and closes the
// exploration, so that the program goes on in the lesson.
void OpenLessonInPlaceOf(TForm& exploration);
