// Panels as Qt widgets: a coloured area with 1-pixel bevels and a caption
// drawn as the model set it: vertically centred, in the font and on the
// lines its layout gives.

#include "panel.h"
#include "qt_peer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Draws one 1-pixel bevel frame and returns the rectangle inside it.
QRect DrawBevel(QPainter& painter, QRect r, TBevelCut bevel, const QColor& face) {
    if (bevel == bvNone) return r;
    QColor light = Qt::white, dark = QColor(0xA0, 0xA0, 0xA0);
    if (bevel == bvLowered) std::swap(light, dark);
    if (bevel == bvSpace) light = dark = face;
    painter.setPen(light);
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(dark);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    return r.adjusted(1, 1, -1, -1);
}

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TPanel* owner) : owner_(owner) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor face = ToQColor(owner_->Color());
        painter.fillRect(rect(), face);
        QRect r = DrawBevel(painter, rect(), owner_->BevelOuter(), face);
        r = DrawBevel(painter, r, owner_->BevelInner(), face);
        const TCaptionLayout& layout = owner_->CaptionLayout();
        if (layout.lines.empty()) return;
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        switch (owner_->Alignment()) {
        case taLeftJustify: flags |= Qt::AlignLeft; break;
        case taRightJustify: flags |= Qt::AlignRight; break;
        case taCenter: flags |= Qt::AlignHCenter; break;
        }
        painter.setClipRect(r);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(layout.font == owner_->EffectiveFont() ? font()
                                                               : ToQFont(layout.font, TTextSmoothing::Antialiased));
        if (layout.lines.size() == 1) {
            painter.drawText(r, flags, ToQString(layout.lines.front()));
            return;
        }
        // The lines as one block, centred in the panel's height.
        int top = r.top() + (r.height() - CaptionHeight(layout)) / 2;
        for (const std::string& line : layout.lines) {
            painter.drawText(QRect(r.left(), top, r.width(), layout.lineHeight), flags, ToQString(line));
            top += layout.lineHeight;
        }
    }

private:
    TPanel* owner_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeQtPanelPeer(TPanel& panel) {
    return std::make_unique<TQtControlPeer>(new PanelWidget(&panel), panel);
}
