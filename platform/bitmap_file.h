#pragma once
// Bitmaps written to image files.

#include "bitmap.h"

#include <string>

// Writes the bitmap as a PNG file, whole or not at all; a file that cannot be
// written raises an Exception that names it and the system's reason.
void SaveBitmapPng(const TBitmap& bitmap, const std::string& path);
