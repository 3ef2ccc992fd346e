#pragma once
// Printed handouts: pages that each carry lines of text above a picture and
// a footer. The lesson says what goes on a page; a backend lays it out and
// writes the file.

#include "bitmap.h"
#include "canvas.h"

#include <memory>
#include <string>

class THandoutWriter {
public:
    virtual ~THandoutWriter() = default;

    // Starts a new page. `pixelWidth` pixels span the page's width between
    // its margins: the figure is scaled by that measure, and so are the
    // fonts' pixel heights, so that a page looks like the window.
    virtual void BeginPage(int32_t pixelWidth) = 0;
    // One line of text in the font's face, below the lines before it. An
    // empty line keeps its room, so that every page's figure starts at the
    // same height.
    virtual void TextLine(const std::string& text, const TFont& font) = 0;
    // The picture below the lines, crisp: every pixel a sharp square. It is
    // scaled down only where it would otherwise reach the footer.
    virtual void Figure(const TBitmap& bitmap) = 0;
    // The footer at the bottom of the page: one text at the left margin and
    // one at the right.
    virtual void Footer(const std::string& left, const std::string& right, const TFont& font) = 0;
    // Completes the file and writes it whole. Until then nothing is at its
    // path; a writer destroyed without Finish leaves nothing behind.
    virtual void Finish() = 0;
};
