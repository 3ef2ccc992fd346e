#include "step_export.h"

#include "backend.h"
#include "lesson_steps.h"

#include <cstdio>

std::vector<std::string> ExportSteps(TFormMain& form, const std::string& dir, double scale) {
    TFileService& files = Backend().Files();
    files.CreateFolder(dir);
    // The scale is told first, as a window tells it before it is first
    // shown; the first layout then creates the surface at that scale and
    // draws scene 0, step 0.
    form.WindowScaleChanged(scale);
    form.LayOutWithoutWindow(kExportWidth, kExportHeight);
    std::vector<std::string> written;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int step = 0; step < kStepsPerPass; ++step) {
            if (pass > 1 || step > 0) form.ButtonNext->Click();
            const std::string path = dir + "/" + StepPictureName(pass, step);
            files.SaveBitmapPng(form.Image()->Canvas().Bitmap(), path);
            written.push_back(path);
        }
    }
    return written;
}

std::string StepPictureName(int pass, int step) {
    char name[32];
    std::snprintf(name, sizeof name, "pass%d-step%02d.png", pass, step);
    return name;
}
