// Files written by the exports on Windows: paths are UTF-8 in the program
// and UTF-16 for the system, and a file is written under a new hidden name
// beside it, then moved over it, so that it appears whole or not at all.

#include "file_output.h"

#include "errors.h"
#include "win32_peer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = text ? text : L"error " + std::to_wstring(error);
    if (text) LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.'))
        reason.pop_back();
    throw Exception(what + path + ": " + Utf8(reason));
}

}  // namespace

void CreateFolder(const std::string& dir) {
    const std::filesystem::path folder(Wide(dir));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error) && !error) Fail("Cannot create the folder ", dir, ERROR_DIRECTORY);
    if (error) throw Exception("Cannot create the folder " + dir + ": " + error.message());
}

void CreateFolderFor(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(Wide(path)).parent_path();
    if (!parent.empty()) CreateFolder(Utf8(parent.wstring()));
}

void WriteFileWhole(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(Wide(path));
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring temporary;
    // CREATE_NEW makes the hidden name new, so no other file of that name
    // is written through.
    for (unsigned attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = (target.parent_path() / (L"." + target.filename().wstring() + L"." +
                                             std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt)))
                        .wstring();
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt > 100))
            Fail("Cannot write ", path, GetLastError());
    }
    DWORD error = 0;
    for (size_t done = 0; !error && done < bytes.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) error = GetLastError();
        done += written;
    }
    if (!CloseHandle(file) && !error) error = GetLastError();
    if (!error) {
        SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) error = GetLastError();
    }
    if (error) {
        DeleteFileW(temporary.c_str());
        Fail("Cannot write ", path, error);
    }
}
