/*
 * Encodes a bitmap as PNG in memory and hands the bytes to WriteFileWhole, so a failed encoding
 * throws before anything is written to the path.
 */
#include "bitmap_file.h"

#include "errors.h"
#include "file_output.h"
#include "qt_convert.h"

#include <QBuffer>
#include <QByteArray>

void SaveBitmapPng(const TBitmap& bitmap, const std::string& path) {
    // Encoded in memory, then written whole.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !QtImageView(bitmap).save(&buffer, "PNG"))
        throw Exception("Cannot write " + path + ": the picture could not be encoded as PNG");
    WriteFileWhole(path, std::string_view(png.constData(), static_cast<size_t>(png.size())));
}
