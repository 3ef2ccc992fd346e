// Panels as Qt widgets: a face with bevel frames and a caption, drawn
// as the model told: each line in its font, in its place, vertically centred
// there and aligned across it.

#include "panel.h"
#include "qt_peer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <QWidget>

namespace {

// Draws one bevel frame, `width` pixels of the form wide (a whole number of
// device pixels, as the model chose), and returns the rectangle inside it.
// Lines drawn with a pen would fall between device pixels on a scaled
// screen. The dark lines take the corners where they meet the light ones.
QRectF DrawBevel(QPainter& painter, QRectF r, const TBevelFrame& frame, qreal width) {
    const QColor light = ToQColor(frame.light), dark = ToQColor(frame.dark);
    painter.fillRect(QRectF(r.left(), r.top(), r.width() - width, width), light);
    painter.fillRect(QRectF(r.left(), r.top(), width, r.height() - width), light);
    painter.fillRect(QRectF(r.left(), r.bottom() - width, r.width(), width), dark);
    painter.fillRect(QRectF(r.right() - width, r.top(), width, r.height()), dark);
    return r.adjusted(width, width, -width, -width);
}

class PanelWidget : public QWidget {
public:
    PanelWidget() { setAttribute(Qt::WA_OpaquePaintEvent); }

    void SetLook(const TPanelLook& look) {
        look_ = look;
        update();
    }
    void SetCaption(const TCaptionLayout& layout) {
        caption_ = layout;
        captionFont_ = ToQFont(layout.font, TTextSmoothing::Antialiased);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(look_.face));
        QRectF frames = QRectF(rect());
        for (const TBevelFrame& frame : look_.frames) frames = DrawBevel(painter, frames, frame, look_.frameWidth);
        const QRect inside = frames.toAlignedRect();
        if (caption_.lines.empty()) return;
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        switch (look_.alignment) {
        case taLeftJustify: flags |= Qt::AlignLeft; break;
        case taRightJustify: flags |= Qt::AlignRight; break;
        case taCenter: flags |= Qt::AlignHCenter; break;
        }
        painter.setClipRect(inside);
        painter.setPen(ToQColor(caption_.font.Color));
        painter.setFont(captionFont_);
        for (std::size_t i = 0; i < caption_.lines.size() && i < caption_.places.size(); ++i) {
            const TRect& place = caption_.places[i];
            painter.drawText(QRect(place.Left, place.Top, place.Width(), place.Height()), flags,
                             ToQString(caption_.lines[i]));
        }
    }

private:
    TPanelLook look_;
    TCaptionLayout caption_;
    QFont captionFont_;
};

class PanelPeer : public TQtPeerOf<TPanelPeer> {
public:
    explicit PanelPeer() : TQtPeerOf<TPanelPeer>(new PanelWidget) {}
    void SetLook(const TPanelLook& look) override { Panel()->SetLook(look); }
    void SetCaption(const TCaptionLayout& layout) override { Panel()->SetCaption(layout); }
    // The desktop's accessibility bus of this toolkit knows no live regions:
    // a changed name reaches a screen reader as an event that it reads out
    // for what it follows, live or not.
    void SetCaptionLive(TCaptionLive) override {}
    // A panel is not focused by a click, only from the keyboard where it is
    // a tab stop.
    void SetTabStop(bool tabStop) override { Widget()->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus); }

private:
    PanelWidget* Panel() const { return static_cast<PanelWidget*>(Widget()); }
};

}  // namespace

std::unique_ptr<TPanelPeer> MakeQtPanelPeer(TPanel&) { return std::make_unique<PanelPeer>(); }
