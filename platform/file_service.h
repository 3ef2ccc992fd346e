#pragma once
// The files the program writes (pictures and handouts), as the backend it
// runs on writes them. Folders are made when missing, and each file is
// written whole or not at all: its bytes go to a new temporary file in the
// same folder first, which takes the name only once it is complete, so that
// a path never holds a part of a file, and an older file there stays as it
// was when the write fails. Every failure raises an Exception that names the
// path and gives the system's reason.

#include "bitmap.h"
#include "handout_writer.h"

#include <memory>
#include <string>
#include <string_view>

class TFileService {
public:
    virtual ~TFileService() = default;

    // Makes the folder `dir` and any missing folders above it.
    virtual void CreateFolder(const std::string& dir) = 0;
    // Makes the folder that will hold the file `path`, as CreateFolder.
    virtual void CreateFolderFor(const std::string& path) = 0;
    // Writes `bytes` to the file `path`, whole or not at all.
    virtual void WriteFileWhole(const std::string& path, std::string_view bytes) = 0;
    // Writes the bitmap as a PNG file, whole or not at all.
    virtual void SaveBitmapPng(const TBitmap& bitmap, const std::string& path) = 0;
    // A writer of an A4 landscape PDF handout at `path` with the document
    // title `title`; the folder must exist. Null where the backend writes
    // no handouts.
    virtual std::unique_ptr<THandoutWriter> CreatePdfHandout(const std::string&, const std::string&) {
        return nullptr;
    }
};
