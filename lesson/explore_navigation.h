#pragma once
// How the program reaches an exploration: by its problem's number.

class TApplication;

// Makes the exploration of the problem (1, 2 or 3) the application's form;
// false, and nothing made, for any other number.
bool CreateExploration(TApplication& application, int problem);
