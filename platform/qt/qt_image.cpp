// Pictures as Qt widgets: the bitmap the model told, unscaled where it fits
// and scaled down to fit where it does not, the told background beyond it,
// and the mouse reported to the picture in widget pixels.

#include "image.h"

#include "qt_input.h"
#include "qt_peer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage& image) : image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

    void SetBitmap(const TBitmap* bitmap, double scale) {
        bitmap_ = bitmap;
        scale_ = scale;
        update();
    }
    void SetBackground(TColor color) {
        background_ = ToQColor(color);
        update();
    }
    // Repaints the widget area that shows a changed bitmap rectangle.
    void BitmapChanged(const TRect& r) {
        if (scale_ == 1.0) {
            update(r.Left, r.Top, r.Width(), r.Height());
            return;
        }
        // Smooth filtering reaches a pixel beyond the scaled rectangle.
        const int left = static_cast<int>(std::floor(r.Left * scale_)) - 1;
        const int top = static_cast<int>(std::floor(r.Top * scale_)) - 1;
        const int right = static_cast<int>(std::ceil(r.Right * scale_)) + 1;
        const int bottom = static_cast<int>(std::ceil(r.Bottom * scale_)) + 1;
        update(left, top, right - left, bottom - top);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect area = event->rect();
        if (!bitmap_) {
            painter.fillRect(area, background_);
            return;
        }
        const QImage image = QtImageView(*bitmap_);
        QRect shown = image.rect();
        if (scale_ == 1.0) {
            // Unscaled: also on a high-density screen each bitmap pixel is
            // drawn as a block of device pixels, never blurred.
            painter.drawImage(area.topLeft(), image, area);
        } else {
            shown = QRect(0, 0, static_cast<int>(image.width() * scale_), static_cast<int>(image.height() * scale_));
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(QRectF(shown), image, QRectF(image.rect()));
        }
        const QRegion rest = QRegion(area) - QRegion(shown);
        for (const QRect& r : rest) painter.fillRect(r, background_);
    }
    void mousePressEvent(QMouseEvent* e) override {
        image_.MouseDown(ButtonOf(e->button()), Shift(e), e->position().x(), e->position().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override { image_.MouseMove(Shift(e), e->position().x(), e->position().y()); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        image_.MouseUp(ButtonOf(e->button()), Shift(e), e->position().x(), e->position().y());
    }

private:
    static TShiftState Shift(const QMouseEvent* e) { return ShiftFromQt(e->modifiers(), e->buttons()); }

    TImage& image_;
    const TBitmap* bitmap_ = nullptr;
    double scale_ = 1.0;
    QColor background_;
};

class ImagePeer : public TQtPeerOf<TImagePeer> {
public:
    explicit ImagePeer(TImage& image) : TQtPeerOf<TImagePeer>(new ImageWidget(image)) {}
    void SetBitmap(const TBitmap* bitmap, double scale) override { Image()->SetBitmap(bitmap, scale); }
    void BitmapChanged(const TRect& r) override { Image()->BitmapChanged(r); }
    void SetBackground(TColor color) override { Image()->SetBackground(color); }

private:
    ImageWidget* Image() const { return static_cast<ImageWidget*>(Widget()); }
};

}  // namespace

std::unique_ptr<TImagePeer> MakeQtImagePeer(TImage& image) { return std::make_unique<ImagePeer>(image); }
