#pragma once
// The lesson's pictures as files, for handouts and for comparing builds:
// the surface's bitmap after every step of two passes through the script.

#include "form_main.h"

#include <string>
#include <vector>

// The client size of the window whose surface the pictures show: a
// maximised window on a 1600 x 1000 screen.
inline constexpr int32_t kExportWidth = 1600, kExportHeight = 1000;

// Lays the form out without showing it, as a window on a screen of `scale`
// device pixels per pixel, then writes the bitmap after each step of two
// passes through the script (lesson_steps.h) into `dir`, as pass1-step00.png
// onwards and pass2-step00.png onwards, making `dir` when it is missing. The
// pictures are the surface's bitmap as painted at that scale, ceil(width x
// scale) by ceil(height x scale) pixels: at scale 1 one pixel per pixel of
// the surface. Returns the paths written. A folder or file that cannot be
// written raises an Exception; each picture is written whole or not at all.
std::vector<std::string> ExportSteps(TFormMain& form, const std::string& dir, double scale = 1.0);

// The file name of the picture of a step of a pass, both counted as above:
// "pass1-step00.png".
std::string StepPictureName(int pass, int step);
