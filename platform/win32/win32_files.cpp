// Files written by the exports on Windows: paths are UTF-8 in the program
// and UTF-16 for the system, and a file is written under a new hidden name
// beside it, then moved over it, so that it appears whole or not at all.

#include "win32_files.h"

#include "errors.h"
#include "win32_peer.h"

#include <wincodec.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Creates folders for output, writes byte strings to files and saves bitmaps as PNG, turning each
// failed step into an Exception that names the path. SaveBitmapPng encodes into memory first and
// hands the finished bytes to WriteFileWhole, so a failed encoding leaves nothing on disk.
// WriteFileWhole creates no folders itself, so a missing one has to be made beforehand through
// CreateFolder or CreateFolderFor.
[[noreturn]] void Fail(const std::string& what, const std::string& path, DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // An error code without a system text still gives a reason, such as "error 1234".
    std::wstring reason = text ? text : L"error " + std::to_wstring(error);
    if (text) LocalFree(text);
    // System texts end with a full stop and a line break: "Access is denied.\r\n" becomes "Access
    // is denied".
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.'))
        reason.pop_back();
    throw Exception(what + path + ": " + Utf8(reason));
}

}  // namespace

void TWin32Files::CreateFolder(const std::string& dir) {
    const std::filesystem::path folder(Wide(dir));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that exists already is no failure, but the name may belong to something else, such
    // as a plain file. If the query itself fails, `error` is set and the next line reports it.
    if (!error && !std::filesystem::is_directory(folder, error) && !error) Fail("Cannot create the folder ", dir, ERROR_DIRECTORY);
    if (error) throw Exception("Cannot create the folder " + dir + ": " + error.message());
}

void TWin32Files::CreateFolderFor(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(Wide(path)).parent_path();
    // A bare "a.png" has no parent and needs no folder; "out/a.png" creates "out".
    if (!parent.empty()) CreateFolder(Utf8(parent.wstring()));
}

void TWin32Files::WriteFileWhole(const std::string& path, std::string_view bytes) {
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
        // Only a name already taken leads to another attempt; other errors end at once. Attempts 0
        // to 101 are made before a taken name counts as failure.
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt > 100))
            Fail("Cannot write ", path, GetLastError());
    }
    DWORD error = 0;
    for (size_t done = 0; !error && done < bytes.size();) {
        // WriteFile takes a 32-bit count, so 2.5 GiB goes out as 1, 1 and 0.5 GiB. Empty input
        // skips the loop and gives an empty file.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) error = GetLastError();
        done += written;
    }
    // Closed before the move, because the handle was opened without sharing. An earlier write
    // error is kept over one from closing.
    if (!CloseHandle(file) && !error) error = GetLastError();
    if (!error) {
        // The attributes travel with the file when it is renamed, so the target would otherwise
        // stay hidden.
        SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) error = GetLastError();
    }
    if (error) {
        DeleteFileW(temporary.c_str());
        Fail("Cannot write ", path, error);
    }
}

namespace {

// Releases a COM interface when it goes out of scope.
template <class T>
class TComRef {
public:
    ~TComRef() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
    // Hands out the bare pointer for a call to fill in, without releasing what it held, so it is
    // for an empty reference.
    T** operator&() { return &p; }
    T* p = nullptr;
};

void Check(HRESULT result, const std::string& path) {
    if (FAILED(result)) throw Exception("Cannot write " + path + ": the picture could not be encoded as PNG");
}

}  // namespace

void TWin32Files::SaveBitmapPng(const TBitmap& bitmap, const std::string& path) {
    TComRef<IWICImagingFactory> factory;
    // Needs COM initialised on this thread, which the backend's Initialize does.
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           reinterpret_cast<void**>(&factory)),
          path);
    TComRef<IStream> stream;
    // TRUE makes the stream own its memory and free it on the last release.
    Check(CreateStreamOnHGlobal(nullptr, TRUE, &stream), path);
    TComRef<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder), path);
    Check(encoder->Initialize(stream.p, WICBitmapEncoderNoCache), path);
    TComRef<IWICBitmapFrameEncode> frame;
    Check(encoder->CreateNewFrame(&frame, nullptr), path);
    Check(frame->Initialize(nullptr), path);
    const UINT width = static_cast<UINT>(bitmap.Width()), height = static_cast<UINT>(bitmap.Height());
    Check(frame->SetSize(width, height), path);
    // The pixels as 24-bit blue, green, red, which every PNG encoder takes.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    Check(frame->SetPixelFormat(&format), path);
    // SetPixelFormat may put another format in `format`; the rows below would then be misread.
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) Check(E_FAIL, path);
    // Rows are padded to a multiple of four bytes: width 5 needs 15 and gets 16.
    const UINT stride = (width * 3 + 3) & ~3u;
    std::vector<BYTE> rows(static_cast<size_t>(stride) * height);
    for (UINT y = 0; y < height; ++y) {
        const uint32_t* row = bitmap.Row(static_cast<int32_t>(y));
        BYTE* out = rows.data() + static_cast<size_t>(y) * stride;
        for (UINT x = 0; x < width; ++x) {
            // The lowest byte comes first: 0x112233 is stored as 33, 22, 11, and the top byte is
            // dropped.
            out[3 * x] = static_cast<BYTE>(row[x]);
            out[3 * x + 1] = static_cast<BYTE>(row[x] >> 8);
            out[3 * x + 2] = static_cast<BYTE>(row[x] >> 16);
        }
    }
    Check(frame->WritePixels(height, stride, static_cast<UINT>(rows.size()), rows.data()), path);
    // The frame has to be committed before its encoder; only then is the PNG in the stream
    // complete.
    Check(frame->Commit(), path);
    Check(encoder->Commit(), path);
    HGLOBAL memory = nullptr;
    Check(GetHGlobalFromStream(stream.p, &memory), path);
    STATSTG stat{};
    // The length comes from the stream, as its memory block can be larger than what was written.
    Check(stream->Stat(&stat, STATFLAG_NONAME), path);
    const void* bytes = GlobalLock(memory);
    if (!bytes) Check(E_FAIL, path);
    const std::string png(static_cast<const char*>(bytes), static_cast<size_t>(stat.cbSize.QuadPart));
    GlobalUnlock(memory);
    WriteFileWhole(path, png);
}
