// Pictures as Qt widgets: the bitmap unscaled where it fits, scaled down to
// fit where it does not, and the mouse reported in bitmap pixels.

#include "image.h"

#include "application.h"
#include "qt_keys.h"
#include "qt_peer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

// Shows the bitmap, unscaled where it fits and scaled down to fit where it
// does not, and reports the mouse in bitmap pixels.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* owner) : owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

    // Repaints the widget area that shows a changed bitmap rectangle.
    void BitmapChanged(const TRect& r) {
        const double scale = owner_->DisplayScale();
        if (scale == 1.0) {
            update(r.Left, r.Top, r.Width(), r.Height());
            return;
        }
        // Smooth filtering reaches a pixel beyond the scaled rectangle.
        const int left = static_cast<int>(std::floor(r.Left * scale)) - 1;
        const int top = static_cast<int>(std::floor(r.Top * scale)) - 1;
        const int right = static_cast<int>(std::ceil(r.Right * scale)) + 1;
        const int bottom = static_cast<int>(std::ceil(r.Bottom * scale)) + 1;
        update(left, top, right - left, bottom - top);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect area = event->rect();
        if (!owner_->HasCanvas()) {
            painter.fillRect(area, palette().color(QPalette::Window));
            return;
        }
        const QImage image = QtImageView(owner_->Canvas().Bitmap());
        const double scale = owner_->DisplayScale();
        QRect shown = image.rect();
        if (scale == 1.0) {
            // Unscaled: also on a high-density screen each bitmap pixel is
            // drawn as a block of device pixels, never blurred.
            painter.drawImage(area.topLeft(), image, area);
        } else {
            shown = QRect(0, 0, static_cast<int>(image.width() * scale), static_cast<int>(image.height() * scale));
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(QRectF(shown), image, QRectF(image.rect()));
        }
        // Beyond the bitmap the control shows its parent's colour.
        const QRegion rest = QRegion(area) - QRegion(shown);
        for (const QRect& r : rest) painter.fillRect(r, palette().color(QPalette::Window));
    }
    void mousePressEvent(QMouseEvent* e) override {
        const TPoint p = BitmapPixel(e);
        const TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
        const TMouseButton button = ButtonOf(e->button());
        if (owner_->OnMouseDown) Dispatch([&] { owner_->OnMouseDown(owner_, button, shift, p.X, p.Y); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const TPoint p = BitmapPixel(e);
        const TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
        if (owner_->OnMouseMove) Dispatch([&] { owner_->OnMouseMove(owner_, shift, p.X, p.Y); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const TPoint p = BitmapPixel(e);
        const TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
        const TMouseButton button = ButtonOf(e->button());
        if (owner_->OnMouseUp) Dispatch([&] { owner_->OnMouseUp(owner_, button, shift, p.X, p.Y); });
    }

private:
    TPoint BitmapPixel(const QMouseEvent* e) const {
        return owner_->BitmapPixelAt(e->position().x(), e->position().y());
    }

    TImage* owner_;
};

// A changed rectangle of the bitmap repaints where the widget shows it.
class ImagePeer : public TQtControlPeer {
public:
    explicit ImagePeer(TImage& image) : TQtControlPeer(new ImageWidget(&image), image) {}
    void Repaint(const TRect& r) override { static_cast<ImageWidget*>(Widget())->BitmapChanged(r); }
};

}  // namespace

std::unique_ptr<TControlPeer> MakeQtImagePeer(TImage& image) { return std::make_unique<ImagePeer>(image); }
