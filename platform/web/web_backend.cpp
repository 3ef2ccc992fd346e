// The web backend: the peers by kind (web_form.cpp, web_panel.cpp, ...), the
// page's input (web_input.cpp), the canvas's text (web_text_rasterizer.cpp)
// and the files it does not write (web_files.cpp).

#include "web_backend.h"

#include "split_list.h"
#include "translation.h"
#include "web_files.h"
#include "web_page.h"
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
}

// The box's button, as every text, in the lesson's language.
void TWebBackend::ShowError(const std::string& message) {
    web_show_error(message.c_str(), Translate("error box", "OK").c_str());
}

TRect TWebBackend::ScreenArea() const { return TRect{0, 0, web_viewport_width(), web_viewport_height()}; }

namespace {

// The learning platform's SCORM run time, where the page finds one.
class TWebProgress : public TProgressRecord {
public:
    std::optional<std::string> Resumed() override {
        char place[256] = {};
        web_progress_resumed(place, sizeof place);
        if (place[0] == '\0') return std::nullopt;
        return std::string(place);
    }
    void Reached(const std::string& place, bool completed) override {
        web_show_step(place.c_str());
        web_progress_reached(place.c_str(), completed ? 1 : 0);
    }
};

}  // namespace

TProgressRecord& TWebBackend::Progress() {
    static TWebProgress progress;
    return progress;
}

void TWebBackend::LanguageChosen(const TLanguage& language) {
    web_set_language(language.code.c_str());
    // The page after the lesson is set in the language's first face, the
    // form's proportional gothic, where the language has faces of its own:
    // the Japanese gothic that the page names would lack its letters.
    if (language.faces != SourceLanguage().faces && !language.faces.empty())
        web_set_page_face(CssFamily(language.faces.front().named).c_str());
}

std::optional<TThemeColors> TWebBackend::SystemHighContrast() const {
    int32_t c[7] = {};
    if (!web_system_contrast(c)) return std::nullopt;
    return TThemeColors{c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
}

void TWebBackend::ThemeChosen(const TTheme& theme) {
    const bool high = theme.Contrast() == TContrast::High;
    web_set_theme(high ? 1 : 0, CssColor(theme.Face(clWindow)).c_str(), CssColor(theme.Face(clBtnFace)).c_str(),
                  CssColor(theme.Text(clWindowText)).c_str());
}

std::optional<TContrast> TWebBackend::AskedContrast() const {
    switch (web_asked_contrast()) {
    case 1: return TContrast::High;
    case 0: return TContrast::Normal;
    default: return std::nullopt;
    }
}

std::string TWebBackend::AskedStep() const {
    char step[32] = {};
    web_asked_step(step, sizeof step);
    return step;
}

std::optional<int> TWebBackend::AskedExploration() const {
    const int problem = web_asked_exploration();
    if (problem == 0) return std::nullopt;
    return problem;
}

void TWebBackend::OfferExplorations(std::vector<std::string> names) { OfferExplorationsAtEnd(std::move(names)); }

// The page's address may ask for a language by its code (?lang=en); one
// the lesson does not speak is ignored. Then the browser's languages, in
// its order.
std::vector<std::string> TWebBackend::PreferredLanguages() const {
    std::string codes;
    for (const TLanguage& language : Languages()) codes += (codes.empty() ? "" : ",") + language.code;
    char buffer[512] = {};
    web_preferred_languages(codes.c_str(), buffer, sizeof buffer);
    return SplitList(buffer, ',', TEmptyParts::Skip);
}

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

std::unique_ptr<TTimerPeer> TWebBackend::CreateTimerPeer(TTimer& timer) { return MakeWebTimerPeer(timer); }

TFileService& TWebBackend::Files() { return *files_; }
