#pragma once
// The desktop benchmarks' screens: two side by side under Qt's offscreen
// platform, 1600 x 1000 pixels at one device pixel per pixel and the same at
// two (3200 x 2000 device pixels), and a figure's window moved between them.

#include "my_image.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

// Sets up the two screens; called before the application starts. `name`
// names the file that describes them to Qt.
inline void UseTwoOffscreenScreens(const char* name) {
    const QString config = QDir::temp().filePath(QString("mordune-%1-screen.json").arg(name));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens":[)"
                   R"({"name":"s1","x":0,"y":0,"width":1600,"height":1000,"logicalDpi":96,"dpr":1},)"
                   R"({"name":"s2","x":1600,"y":0,"width":3200,"height":2000,"logicalDpi":96,"dpr":2})"
                   R"(],"windowFrameMargins":false})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}

// Moves the window to the screen of `dpr` device pixels per pixel, where it
// is not there yet, and stops the benchmark `name` if the figure does not
// paint at that scale there.
inline void MoveToScreenOf(QWidget* window, TMyImage& figure, int dpr, const char* name) {
    QScreen* target = QGuiApplication::screens().value(dpr == 2 ? 1 : 0);
    if (target && window->windowHandle()->screen() != target) {
        window->windowHandle()->setScreen(target);
        QApplication::processEvents();
    }
    if (figure.Canvas().Scale() != dpr) {
        std::fprintf(stderr, "%s: the figure paints at %g on the screen of %d\n", name, figure.Canvas().Scale(), dpr);
        std::exit(1);
    }
}
