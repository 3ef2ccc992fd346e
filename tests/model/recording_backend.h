#pragma once
// A backend for testing the component model with no toolkit at all: each
// peer records what it was told to show, as "never told" until it is, and
// the backend keeps the focus and the errors it was asked to display.

#include "backend.h"
#include "control.h"
#include "form.h"
#include "timer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TRecordingBackend;

// One peer for every kind of control, the form's window included: it takes
// every kind's calls.
class TRecordingPeer final : public TFormPeer,
                             public TPanelPeer,
                             public TButtonPeer,
                             public TImagePeer,
                             public TRangedPeer {
public:
    explicit TRecordingPeer(TRecordingBackend& backend) : backend_(backend) {}

    void SetParent(TControlPeer* parent) override {
        // The parameter hides the field, hence this->. The cast also gives null for a peer that is
        // not a recording one.
        this->parent = parent ? dynamic_cast<TRecordingPeer*>(parent) : nullptr;
    }
    void SetBounds(const TRect& r) override { bounds = r; }
    void SetVisible(bool v) override { visible = v; }
    void SetFont(const TFont& f) override {
        font = f;
        // Counts equal fonts too, so a test can tell that the model skipped a needless call, which
        // the font alone would not show.
        ++fontsTold;
    }
    void SetHint(const std::string& h) override { hint = h; }
    void SetTabStop(bool t) override { tabStop = t; }
    void SetFocus() override;
    bool HasFocus() const override;
    void SetAccessibleRole(TAccessibleRole r) override { accessibleRole = r; }
    void SetAccessibleName(const std::string& n) override { accessibleName = n; }
    void SetAccessibleDescription(const std::string& d) override { accessibleDescription = d; }

    // Panels.
    void SetLook(const TPanelLook& l) override { look = l; }
    void SetCaption(const TCaptionLayout& l) override { caption = l; }
    void SetCaptionLive(TCaptionLive l) override { captionLive = l; }
    // Buttons and windows.
    void SetCaption(const std::string& t) override { text = t; }
    // Pictures.
    void SetBitmap(const TBitmap* b, double scale) override {
        bitmap = b;
        displayScale = scale;
        bitmapSize = b ? TPoint{b->Width(), b->Height()} : TPoint{};
    }
    void BitmapChanged(const TRect& r) override { repainted.push_back(r); }
    void SetBackground(TColor c) override { background = c; }
    void SetDataTable(const TDataTable& t) override { table = t; }
    void SetTouchDrag(TTouchDrag d) override { touchDrag = d; }
    // Ranged controls.
    void SetRange(int32_t lo, int32_t hi, int32_t position) override { range = {lo, hi, position}; }
    void SetOrientation(TOrientation o) override { orientation = o; }
    void SetSteps(int32_t line, int32_t page, int32_t thumb) override { steps = {line, page, thumb}; }
    void SetValueText(const std::string& t) override { valueText = t; }

    void SetColor(TColor c) override { color = c; }
    void ShowMaximized() override { state = "maximised"; }
    void ShowNormal(const TRect& g) override {
        state = "normal";
        bounds = g;
    }
    void ShowMinimized() override { state = "minimised"; }
    void SetGeometry(const TRect& g) override { bounds = g; }
    TRect Geometry() const override { return bounds; }
    void Activate() override {}
    // A window's closing is told to its form, as a window system tells it.
    void Close() override {
        state = "closed";
        if (form) form->WindowClosed();
    }
    void SetMinimumSize(int32_t w, int32_t h) override { minimum = {w, h}; }

    TForm* form = nullptr;  // the form whose window it is, if it is one
    TRecordingPeer* parent = nullptr;
    TRect bounds;
    bool visible = true;
    TFont font;
    int fontsTold = 0;
    std::string text, hint, accessibleName, accessibleDescription, valueText, state;
    std::optional<TPanelLook> look;
    TCaptionLayout caption;
    const TBitmap* bitmap = nullptr;
    double displayScale = 0.0;
    TPoint bitmapSize;  // the bitmap's size when the peer was told of it
    std::optional<TColor> background;
    std::optional<TDataTable> table;
    std::optional<TTouchDrag> touchDrag;
    std::optional<TCaptionLive> captionLive;
    std::vector<TRect> repainted;
    // Empty differs from false: a picture's stays empty, while a button that is no tab stop holds
    // false.
    std::optional<bool> tabStop;
    std::optional<TAccessibleRole> accessibleRole;
    // Range is {lo, hi, position}, stored unclamped: 1000 on a bar of 1 to 63 arrives as {1, 63,
    // 63} because the model limits it. Both are empty until told.
    std::vector<int32_t> range, steps;
    std::optional<TOrientation> orientation;
    TPoint minimum;
    TColor color = 0;

private:
    TRecordingBackend& backend_;
};

class TRecordingFiles final : public TFileService {
public:
    void CreateFolder(const std::string& dir) override { folders.push_back(dir); }
    // Records the file's path as given, not its folder.
    void CreateFolderFor(const std::string& path) override { folders.push_back(path); }
    // The contents are dropped; a test can check only which paths were written, and in what order.
    void WriteFileWhole(const std::string& path, std::string_view) override { files.push_back(path); }
    void SaveBitmapPng(const TBitmap&, const std::string& path) override { files.push_back(path); }
    std::vector<std::string> folders, files;
};

// A timer's clock that runs only when a test says the interval has passed.
class TRecordingTimer final : public TTimerPeer {
public:
    explicit TRecordingTimer(TTimer& timer) : timer(timer) {}
    void Start(int32_t milliseconds) override {
        interval = milliseconds;
        ++starts;
    }
    void Stop() override { interval.reset(); }
    // The interval has passed, where the clock runs.
    void Pass() {
        if (interval) timer.Elapsed();
    }

    TTimer& timer;
    std::optional<int32_t> interval;  // while it runs
    int starts = 0;
};

class TRecordingBackend : public TBackend {
public:
    void Initialize(int&, char**, bool) override {}
    int Run() override { return 0; }
    void Terminate() override { ++terminations; }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    TRect ScreenArea() const override { return TRect{0, 0, 1600, 1000}; }
    std::vector<std::string> PreferredLanguages() const override { return {}; }
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override {
        auto peer = std::make_unique<TRecordingPeer>(*this);
        peer->form = &form;
        return peer;
    }
    std::unique_ptr<TPanelPeer> CreatePanelPeer(TPanel&) override { return std::make_unique<TRecordingPeer>(*this); }
    std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton&) override { return std::make_unique<TRecordingPeer>(*this); }
    std::unique_ptr<TImagePeer> CreateImagePeer(TImage&) override { return std::make_unique<TRecordingPeer>(*this); }
    std::unique_ptr<TRangedPeer> CreateTrackBarPeer(TTrackBar&) override {
        return std::make_unique<TRecordingPeer>(*this);
    }
    std::unique_ptr<TRangedPeer> CreateScrollBarPeer(TScrollBar&) override {
        return std::make_unique<TRecordingPeer>(*this);
    }
    std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer& timer) override {
        auto clock = std::make_unique<TRecordingTimer>(timer);
        timers.push_back(clock.get());
        return clock;
    }
    TFileService& Files() override { return files; }
    std::optional<TThemeColors> SystemHighContrast() const override { return systemHighContrast; }
    void ThemeChosen(const TTheme& theme) override { themesShown.push_back(theme.Contrast()); }

    // What the system is said to report of its high-contrast setting, and
    // the themes the backend was told to show.
    std::optional<TThemeColors> systemHighContrast;
    std::vector<TContrast> themesShown;
    const TRecordingPeer* focused = nullptr;
    std::vector<std::string> errors;
    int terminations = 0;  // how often the program was told to end
    TRecordingFiles files;
    // Every timer's clock made, in order; a test keeps its timers alive
    // while it reads these.
    std::vector<TRecordingTimer*> timers;
};

// One pointer serves all peers, so focusing one takes the focus from the last. Defined down here
// because the backend must be complete.
inline void TRecordingPeer::SetFocus() { backend_.focused = this; }
inline bool TRecordingPeer::HasFocus() const { return backend_.focused == this; }

// What a control's peer was told to show.
inline const TRecordingPeer& PeerOf(const TControl* control) {
    // A reference cast throws std::bad_cast on another kind of peer instead of giving null.
    return dynamic_cast<const TRecordingPeer&>(*control->Peer());
}
