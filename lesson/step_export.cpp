#include "step_export.h"

#include "backend.h"

#include <cstdio>

std::vector<std::string> ExportSteps(TFormMain& form, const std::string& dir) {
    TFileService& files = Backend().Files();
    files.CreateFolder(dir);
    // The first layout creates the surface and draws scene 0, step 0.
    form.LayOutWithoutWindow(kExportWidth, kExportHeight);
    std::vector<std::string> written;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int step = 0; step < 12; ++step) {
            if (pass > 1 || step > 0) form.ButtonNext->Click();
            char name[32];
            std::snprintf(name, sizeof name, "pass%d-step%02d.png", pass, step);
            const std::string path = dir + "/" + name;
            files.SaveBitmapPng(form.Image()->Canvas().Bitmap(), path);
            written.push_back(path);
        }
    }
    return written;
}
