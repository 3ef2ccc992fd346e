// Test entry: one offscreen application object for the whole test program,
// with a 1600 x 1000 screen at 96 dpi.
#include "application.h"
#include "qt_backend.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // One file per process, so that test programs may run side by side.
    const auto config = std::filesystem::temp_directory_path() /
                        ("mordune-offscreen-screen-" + std::to_string(QCoreApplication::applicationPid()) + ".json");
    {
        std::ofstream out(config);
        out << R"({"screens":[{"name":"s","x":0,"y":0,"width":1600,"height":1000,)"
               R"("logicalDpi":96,"dpr":1}],"windowFrameMargins":false})";
    }
    const std::string platform = "offscreen:configfile=" + config.string();
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    TQtBackend backend;
    SetBackend(&backend);
    TApplication app(argc, argv);
    app.Initialize();
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove(config, ignored);
    return result;
}
