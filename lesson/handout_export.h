#pragma once
// The lesson as a printed handout: one page per step of one pass through the
// script, with the question and the hint above the step's figure.

#include "form_main.h"
#include "handout_writer.h"
#include "lesson_steps.h"

#include <string>

// The device scale the figure is painted at for paper: across the page's
// width, three device pixels per pixel of the surface come to about 400 per
// inch, finer than a printer's 300.
inline constexpr int32_t kHandoutScale = 3;

// Lays the form out as the pictures of ExportSteps are at kHandoutScale,
// then gives the writer one page per step: the question panel's and the
// hint panel's captions as they stand after the step, the surface's bitmap,
// and a footer with the form's caption and the step's number. The page is
// measured in the bitmap's pixels, so the captions' fonts are given at
// kHandoutScale times their pixel heights: the page looks like the window.
// Finishes the writer after the last page.
void WriteHandout(TFormMain& form, THandoutWriter& writer);

// Writes the handout as a PDF file at `path`, making its folder when it is
// missing. A file that cannot be written raises an Exception; nothing is
// then left at `path`.
void ExportHandout(TFormMain& form, const std::string& path);
