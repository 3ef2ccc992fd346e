#pragma once
// The files the desktop program writes: internal to the Qt backend.

#include "file_service.h"

class TQtFiles final : public TFileService {
public:
    void CreateFolder(const std::string& dir) override;
    void CreateFolderFor(const std::string& path) override;
    void WriteFileWhole(const std::string& path, std::string_view bytes) override;
    void SaveBitmapPng(const TBitmap& bitmap, const std::string& path) override;
    std::unique_ptr<THandoutWriter> CreatePdfHandout(const std::string& path, const std::string& title) override;
};

// A PDF handout written through `files` (qt_handout.cpp).
std::unique_ptr<THandoutWriter> MakeQtPdfHandout(TFileService& files, const std::string& path,
                                                 const std::string& title);
