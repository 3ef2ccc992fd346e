#pragma once
// The files the page writes: none. Internal to the web backend.

#include "file_service.h"

class TWebFiles final : public TFileService {
public:
    void CreateFolder(const std::string& dir) override;
    void CreateFolderFor(const std::string& path) override;
    void WriteFileWhole(const std::string& path, std::string_view bytes) override;
    void SaveBitmapPng(const TBitmap& bitmap, const std::string& path) override;
};
