#include "panel.h"

#include "qt_convert.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

int BevelWidth(TBevelCut bevel) { return bevel == bvNone ? 0 : 1; }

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

}  // namespace

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TPanel* owner) : owner_(owner) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor face = ToQColor(owner_->color_);
        painter.fillRect(rect(), face);
        QRect r = DrawBevel(painter, rect(), owner_->bevelOuter_, face);
        r = DrawBevel(painter, r, owner_->bevelInner_, face);
        if (owner_->caption_.empty()) return;
        // One line, vertically centred, clipped at the panel's edge.
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        switch (owner_->alignment_) {
        case taLeftJustify: flags |= Qt::AlignLeft; break;
        case taRightJustify: flags |= Qt::AlignRight; break;
        case taCenter: flags |= Qt::AlignHCenter; break;
        }
        painter.setClipRect(r);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(r, flags, ToQString(owner_->caption_));
    }

private:
    TPanel* owner_;
};

TPanel::TPanel(TWinControl* owner) : TWinControl(owner, new PanelWidget(this)) { SetBounds(0, 0, 185, 41); }

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    SetAccessibleName(caption);
    Widget()->update();
}

void TPanel::SetColor(TColor color) {
    color_ = color;
    Widget()->update();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    Realign();
    Widget()->update();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    bevelInner_ = bevel;
    Realign();
    Widget()->update();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Widget()->update();
}

TRect TPanel::ClientRect() const {
    const int inset = BevelWidth(bevelOuter_) + BevelWidth(bevelInner_);
    return TRect{inset, inset, std::max(Width() - inset, inset), std::max(Height() - inset, inset)};
}
