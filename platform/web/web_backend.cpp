// The web backend: the peers by kind (web_form.cpp, web_panel.cpp, ...), the
// page's input (web_input.cpp), the canvas's text (web_text_rasterizer.cpp)
// and the files it does not write (web_files.cpp).

#include "web_backend.h"

#include "web_files.h"
#include "web_peer.h"

TWebBackend::TWebBackend() : files_(std::make_unique<TWebFiles>()) {}

TWebBackend::~TWebBackend() = default;

void TWebBackend::Initialize(int&, char**, bool) { SetTextRasterizer(&WebTextRasterizer()); }

int TWebBackend::Run() {
    // What start-up drew reaches the page.
    FinishWebEvent();
    return 0;
}

void TWebBackend::Terminate() {
    EndWebPage();
    web_close();
}

void TWebBackend::ShowError(const std::string& message) { web_show_error(message.c_str()); }

TRect TWebBackend::ScreenArea() const { return TRect{0, 0, web_viewport_width(), web_viewport_height()}; }

std::unique_ptr<TFormPeer> TWebBackend::CreateFormPeer(TForm& form) { return MakeWebFormPeer(form); }

std::unique_ptr<TPanelPeer> TWebBackend::CreatePanelPeer(TPanel& panel) { return MakeWebPanelPeer(panel); }

std::unique_ptr<TButtonPeer> TWebBackend::CreateButtonPeer(TButton& button) { return MakeWebButtonPeer(button); }

std::unique_ptr<TImagePeer> TWebBackend::CreateImagePeer(TImage& image) { return MakeWebImagePeer(image); }

std::unique_ptr<TRangedPeer> TWebBackend::CreateTrackBarPeer(TTrackBar& trackBar) {
    return MakeWebTrackBarPeer(trackBar);
}

std::unique_ptr<TRangedPeer> TWebBackend::CreateScrollBarPeer(TScrollBar& scrollBar) {
    return MakeWebScrollBarPeer(scrollBar);
}

TFileService& TWebBackend::Files() { return *files_; }
