#pragma once
// Where an exploration's buttons lead: to the lesson, which opens at its
// first step in the exploration's place, or out of the program.

class TForm;

// Opens the lesson (made once) as the program's main form and closes the
// exploration, so that the program goes on in the lesson.
void OpenLessonInPlaceOf(TForm& exploration);
