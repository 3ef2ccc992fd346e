// Bitmaps written as PNG files through the Windows Imaging Component:
// encoded in memory, then written whole.

#include "bitmap_file.h"
#include "errors.h"
#include "file_output.h"

#include <windows.h>
#include <wincodec.h>

#include <string>
#include <vector>

namespace {

// Releases a COM interface when it goes out of scope.
template <class T>
class TComRef {
public:
    ~TComRef() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
    T** operator&() { return &p; }
    T* p = nullptr;
};

void Check(HRESULT result, const std::string& path) {
    if (FAILED(result)) throw Exception("Cannot write " + path + ": the picture could not be encoded as PNG");
}

}  // namespace

void SaveBitmapPng(const TBitmap& bitmap, const std::string& path) {
    TComRef<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           reinterpret_cast<void**>(&factory)),
          path);
    TComRef<IStream> stream;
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
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) Check(E_FAIL, path);
    const UINT stride = (width * 3 + 3) & ~3u;
    std::vector<BYTE> rows(static_cast<size_t>(stride) * height);
    for (UINT y = 0; y < height; ++y) {
        const uint32_t* row = bitmap.Row(static_cast<int32_t>(y));
        BYTE* out = rows.data() + static_cast<size_t>(y) * stride;
        for (UINT x = 0; x < width; ++x) {
            out[3 * x] = static_cast<BYTE>(row[x]);
            out[3 * x + 1] = static_cast<BYTE>(row[x] >> 8);
            out[3 * x + 2] = static_cast<BYTE>(row[x] >> 16);
        }
    }
    Check(frame->WritePixels(height, stride, static_cast<UINT>(rows.size()), rows.data()), path);
    Check(frame->Commit(), path);
    Check(encoder->Commit(), path);
    HGLOBAL memory = nullptr;
    Check(GetHGlobalFromStream(stream.p, &memory), path);
    STATSTG stat{};
    Check(stream->Stat(&stat, STATFLAG_NONAME), path);
    const void* bytes = GlobalLock(memory);
    if (!bytes) Check(E_FAIL, path);
    const std::string png(static_cast<const char*>(bytes), static_cast<size_t>(stat.cbSize.QuadPart));
    GlobalUnlock(memory);
    WriteFileWhole(path, png);
}
