// Pictures as Qt widgets: the bitmap the model told at the size it told, the
// told background beyond it, and the mouse reported to the picture in widget
// pixels. Where one bitmap pixel is one device pixel (the canvas painted it
// at the screen's scale) it is copied as it is; otherwise it is smoothly
// scaled.

#include "image.h"

#include "qt_input.h"
#include "qt_peer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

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

    // `shown`: control pixels per bitmap pixel.
    void SetBitmap(const TBitmap* bitmap, double shown) {
        bitmap_ = bitmap;
        shown_ = shown > 0.0 ? shown : 1.0;
        update();
    }
    void SetBackground(TColor color) {
        background_ = ToQColor(color);
        update();
    }
    // Repaints the widget area that shows a changed bitmap rectangle: the
    // rectangle at the shown size, rounded outwards. Smooth filtering reaches
    // a pixel beyond it, and so does a bitmap pixel where control pixels do
    // not start on device pixels (a fractional screen scale).
    void BitmapChanged(const TRect& r) {
        const double dpr = devicePixelRatioF();
        const int margin = OneToOne() && dpr == std::floor(dpr) ? 0 : 1;
        const int left = static_cast<int>(std::floor(r.Left * shown_)) - margin;
        const int top = static_cast<int>(std::floor(r.Top * shown_)) - margin;
        const int right = static_cast<int>(std::ceil(r.Right * shown_)) + margin;
        const int bottom = static_cast<int>(std::ceil(r.Bottom * shown_)) + margin;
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
        if (OneToOne()) {
            // The canvas painted the bitmap at the screen's scale: it is
            // copied in device pixels, each bitmap pixel to one device
            // pixel, unfiltered, and the background is filled up to its
            // edge in the same pixels.
            const double dpr = devicePixelRatioF();
            painter.scale(1.0 / dpr, 1.0 / dpr);
            const QRect device =
                QRectF(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr)
                    .toAlignedRect()
                    .adjusted(-1, -1, 1, 1);
            const QRect whole(0, 0, bitmap_->Width(), bitmap_->Height());
            const QRect copied = device & whole;
            if (!copied.isEmpty()) CopyRows(painter, copied);
            for (const QRect& r : QRegion(device) - QRegion(whole)) painter.fillRect(r, background_);
            return;
        }
        const QImage image = QtImageView(*bitmap_);
        // Smoothly scaled to the shown size, over the background: the
        // scaled picture's edges fall between pixels.
        painter.fillRect(area, background_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(0.0, 0.0, image.width() * shown_, image.height() * shown_), image,
                          QRectF(image.rect()));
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

    // Copies the bitmap's rectangle one to one, a run of rows at a time: rows
    // the canvas has painted as they are, rows it has not, which read as the
    // bitmap's fill, as that colour. A new bitmap on a fine screen is mostly
    // rows not yet painted, which then need not be written to be shown.
    void CopyRows(QPainter& painter, const QRect& copied) const {
        const QColor fill = QColor::fromRgb(static_cast<QRgb>(bitmap_->Fill()));
        for (int top = copied.top(); top <= copied.bottom();) {
            const bool taken = bitmap_->RowTaken(top);
            int bottom = top + 1;
            while (bottom <= copied.bottom() && bitmap_->RowTaken(bottom) == taken) ++bottom;
            const QRect rows(copied.left(), top, copied.width(), bottom - top);
            if (taken) {
                const QImage run(reinterpret_cast<const uchar*>(bitmap_->Row(top)), bitmap_->Width(), bottom - top,
                                 bitmap_->BytesPerLine(), QImage::Format_RGB32);
                painter.drawImage(rows.topLeft(), run, rows.translated(0, -top));
            } else {
                painter.fillRect(rows, fill);
            }
            top = bottom;
        }
    }

    // Whether one bitmap pixel is one device pixel on the screen the widget
    // is on now.
    bool OneToOne() const { return ShownOneToOne(shown_, devicePixelRatioF()); }

    TImage& image_;
    const TBitmap* bitmap_ = nullptr;
    double shown_ = 1.0;
    QColor background_;
};

class ImagePeer : public TQtPeerOf<TImagePeer> {
public:
    explicit ImagePeer(TImage& image) : TQtPeerOf<TImagePeer>(new ImageWidget(image)) {}
    void SetBitmap(const TBitmap* bitmap, double shown) override { Image()->SetBitmap(bitmap, shown); }
    void BitmapChanged(const TRect& r) override { Image()->BitmapChanged(r); }
    void SetBackground(TColor color) override { Image()->SetBackground(color); }
    // AT-SPI hears the numbers in the accessible description.
    void SetDataTable(const TDataTable&) override {}
    void SetTouchDrag(TTouchDrag) override {}
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where the toolkit can ask a screen reader to announce, a new
    // description is announced politely, after the figure's name, as the
    // page says them; the description's own change is announced as well
    // (peer.h), for readers that follow the figure.
    void SetAccessibleDescription(const std::string& description) override {
        const QString text = ToQString(description);
        const bool changed = Widget()->accessibleDescription() != text;
        TQtPeerOf<TImagePeer>::SetAccessibleDescription(description);
        if (!changed) return;
        QAccessibleAnnouncementEvent event(Widget(), Widget()->accessibleName() + QLatin1Char('\n') + text);
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&event);
    }
#endif

private:
    ImageWidget* Image() const { return static_cast<ImageWidget*>(Widget()); }
};

}  // namespace

std::unique_ptr<TImagePeer> MakeQtImagePeer(TImage& image) { return std::make_unique<ImagePeer>(image); }
