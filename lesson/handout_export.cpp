#include "handout_export.h"

#include "backend.h"
#include "errors.h"
#include "step_export.h"
#include "translation.h"

namespace {

// A font at the handout's scale: its pixel height in the figure's pixels.
TFont AtHandoutScale(TFont font) {
    font.Pixels = font.PixelHeight() * kHandoutScale;
    return font;
}

}  // namespace

void WriteHandout(TFormMain& form, THandoutWriter& writer) {
    // The scale is told first: the first layout then creates the surface at
    // that scale and draws scene 0, step 0.
    form.WindowScaleChanged(kHandoutScale);
    form.LayOutWithoutWindow(kExportWidth, kExportHeight);
    // The footer is set in the form's face, a third larger than on screen:
    // the page shows the window at about half its size.
    TFont footerFont = form.Font();
    footerFont.Size = footerFont.Size * 4 / 3;
    footerFont = AtHandoutScale(footerFont);
    for (int step = 0; step < kStepsPerPass; ++step) {
        if (step > 0) form.ButtonNext->Click();
        const TBitmap& figure = form.Image()->Canvas().Bitmap();
        writer.BeginPage(figure.Width());
        writer.TextLine(form.PanelToi->Caption(), AtHandoutScale(form.PanelToi->Font()));
        writer.TextLine(form.PanelHint->Caption(), AtHandoutScale(form.PanelHint->Font()));
        writer.Figure(figure);
        writer.Footer(form.Caption(),
                      FillIn(Translate("ステップ %1 / %2"), {std::to_string(step + 1), std::to_string(kStepsPerPass)}),
                      footerFont);
    }
    writer.Finish();
}

void ExportHandout(TFormMain& form, const std::string& path) {
    TFileService& files = Backend().Files();
    files.CreateFolderFor(path);
    const std::unique_ptr<THandoutWriter> writer = files.CreatePdfHandout(path, form.Caption());
    if (!writer) throw Exception("Cannot write " + path + ": this program writes no PDF handouts");
    WriteHandout(form, *writer);
}
