#include "image.h"

#include "application.h"
#include "key_map.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

}  // namespace

// Shows the bitmap unscaled at the top left and reports the mouse.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* owner) : owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect area = event->rect();
        if (owner_->HasCanvas()) {
            const QImage& image = owner_->Canvas().Image();
            painter.drawImage(area.topLeft(), image, area);
            // Beyond the bitmap the control shows its parent's colour.
            const QRegion rest = QRegion(area) - QRegion(image.rect());
            for (const QRect& r : rest) painter.fillRect(r, palette().color(QPalette::Window));
        } else {
            painter.fillRect(area, palette().color(QPalette::Window));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        const TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
        const TMouseButton button = ButtonOf(e->button());
        if (owner_->OnMouseDown)
            Dispatch([&] { owner_->OnMouseDown(owner_, button, shift, p.x(), p.y()); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        const TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
        if (owner_->OnMouseMove) Dispatch([&] { owner_->OnMouseMove(owner_, shift, p.x(), p.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        const TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
        const TMouseButton button = ButtonOf(e->button());
        if (owner_->OnMouseUp) Dispatch([&] { owner_->OnMouseUp(owner_, button, shift, p.x(), p.y()); });
    }

private:
    TImage* owner_;
};

TImage::TImage(TWinControl* owner) : TControl(owner, new ImageWidget(this)) { SetBounds(0, 0, 105, 105); }

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(std::max(Width(), 1), std::max(Height(), 1));
        canvas_->OnChange = [this](const TRect& r) {
            Widget()->update(r.Left, r.Top, r.Width(), r.Height());
        };
    }
    return *canvas_;
}
