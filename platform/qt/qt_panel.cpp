// Panels as Qt widgets: a face with 1-pixel bevel frames and a caption, drawn
// as the model told: each line in its font, in its place, vertically centred
// there and aligned across it.

#include "panel.h"
#include "qt_peer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Draws one 1-pixel bevel frame and returns the rectangle inside it.
QRect DrawBevel(QPainter& painter, QRect r, const TBevelFrame& frame) {
    painter.setPen(ToQColor(frame.light));
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(ToQColor(frame.dark));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    return r.adjusted(1, 1, -1, -1);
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
        QRect inside = rect();
        for (const TBevelFrame& frame : look_.frames) inside = DrawBevel(painter, inside, frame);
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
    // A panel is not focused by a click, only from the keyboard where it is
    // a tab stop.
    void SetTabStop(bool tabStop) override { Widget()->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus); }

private:
    PanelWidget* Panel() const { return static_cast<PanelWidget*>(Widget()); }
};

}  // namespace

std::unique_ptr<TPanelPeer> MakeQtPanelPeer(TPanel&) { return std::make_unique<PanelPeer>(); }
