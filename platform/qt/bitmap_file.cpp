#include "bitmap_file.h"

#include "errors.h"
#include "qt_convert.h"

void SaveBitmapPng(const TBitmap& bitmap, const std::string& path) {
    if (!QtImageView(bitmap).save(ToQString(path), "PNG")) throw Exception("Cannot write " + path);
}
