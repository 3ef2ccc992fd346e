// The page writes no files: it has no folder of its own to write them to.
// Every write is refused with an error that names the path.

#include "web_files.h"

#include "errors.h"

namespace {

[[noreturn]] void Refuse(const std::string& path) {
    throw Exception("Cannot write " + path + ": the page writes no files");
}

}  // namespace

void TWebFiles::CreateFolder(const std::string& dir) { Refuse(dir); }

void TWebFiles::CreateFolderFor(const std::string& path) { Refuse(path); }

void TWebFiles::WriteFileWhole(const std::string& path, std::string_view) { Refuse(path); }

void TWebFiles::SaveBitmapPng(const TBitmap&, const std::string& path) { Refuse(path); }
