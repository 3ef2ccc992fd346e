#pragma once
// The files the Windows program writes: internal to the Win32 backend.

#include "file_service.h"

class TWin32Files final : public TFileService {
public:
    void CreateFolder(const std::string& dir) override;
    void CreateFolderFor(const std::string& path) override;
    void WriteFileWhole(const std::string& path, std::string_view bytes) override;
    // Encoded by the Windows Imaging Component in memory, then written whole.
    void SaveBitmapPng(const TBitmap& bitmap, const std::string& path) override;
};
