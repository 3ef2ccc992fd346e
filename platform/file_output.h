#pragma once
// Files the program writes (pictures and handouts): their folders are made
// when missing, and each file is written whole or not at all. Failures raise
// an Exception that names the path and gives the system's reason.

#include <string>
#include <string_view>

// Makes the folder `dir` and any missing folders above it.
void CreateFolder(const std::string& dir);

// Makes the folder that will hold the file `path`, as CreateFolder.
void CreateFolderFor(const std::string& path);

// Writes `bytes` to the file `path`. They go to a new temporary file in the
// same folder first, which takes the name only once it is complete, so that
// `path` never holds a part of them, and an older file there stays as it was
// when the write fails. The temporary file is removed on failure.
void WriteFileWhole(const std::string& path, std::string_view bytes);
