// The yardstick of the start-up instruction count: the lesson window's
// furniture built with plain Qt widgets and nothing else. Two white caption
// panels 41 pixels high in the mincho face, the first showing the opening
// question as the lesson's does, a white bitmap over the rest of the left
// side, and the 109-pixel column with its two buttons in the bold gothic
// face, shown maximised. The figure on the bitmap is the lesson's own work
// and is not drawn here.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QFont Face(const char* family, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A white bitmap of the screen's device pixels, as a picture that stays
// sharp at any scale is made.
class Bitmap : public QWidget {
public:
    void resizeEvent(QResizeEvent*) override {
        if (image_.isNull()) {
            const qreal dpr = devicePixelRatioF();
            image_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
            image_.setDevicePixelRatio(dpr);
            image_.fill(Qt::white);
        }
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

QLabel* Caption(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setFixedHeight(41);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setFont(Face("IPAPMincho", 24, false));
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("furniture window");

    auto* left = new QVBoxLayout;
    left->setContentsMargins(1, 1, 1, 1);
    left->setSpacing(0);
    left->addWidget(Caption("問題：\u3000長方形ABHGと長方形EBCF、どちらの面積が大きいでしょうか？"));
    left->addWidget(Caption(""));
    left->addWidget(new Bitmap, 1);

    auto* column = new QWidget;
    column->setFixedWidth(109);
    column->setFont(Face("IPAGothic", 16, true));
    auto* next = new QPushButton(QString::fromUtf8("次へ"), column);
    next->setGeometry(24, 288, 75, 25);
    auto* quit = new QPushButton(QString::fromUtf8("終了"), column);
    quit->setGeometry(12, 0, 96, 30);
    QObject::connect(quit, &QPushButton::clicked, &app, &QApplication::quit);

    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(left, 1);
    row->addWidget(column);

    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    next->setFocus();
    return QApplication::exec();
}
