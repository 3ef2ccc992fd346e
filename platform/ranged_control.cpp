#include "ranged_control.h"

#include "application.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace {
QAbstractSlider* SliderOf(QWidget* w) { return static_cast<QAbstractSlider*>(w); }
}  // namespace

TRangedControl::TRangedControl(TWinControl* owner, QWidget* widget) : TWinControl(owner, widget) {
    SyncWidget();
}

void TRangedControl::SetMin(int32_t v) {
    min_ = v;
    max_ = std::max(max_, min_);
    position_ = std::clamp(position_, min_, max_);
    SyncWidget();
}

void TRangedControl::SetMax(int32_t v) {
    max_ = v;
    min_ = std::min(min_, max_);
    position_ = std::clamp(position_, min_, max_);
    SyncWidget();
}

bool TRangedControl::StorePosition(int32_t position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return false;
    position_ = position;
    SyncWidget();
    return true;
}

void TRangedControl::SyncWidget() {
    QAbstractSlider* s = SliderOf(Widget());
    const QSignalBlocker block(s);
    s->setRange(min_, max_);
    s->setValue(position_);
}

TTrackBar::TTrackBar(TWinControl* owner) : TRangedControl(owner, new QSlider(Qt::Horizontal)) {
    TabStop = true;
    SetBounds(0, 0, 150, 45);
    // A user's move of the thumb is a change like an assignment.
    QObject::connect(SliderOf(Widget()), &QAbstractSlider::valueChanged, Widget(),
                     [this](int v) { Dispatch([&] { SetPosition(v); }); });
}

void TTrackBar::SetPosition(int32_t position, TPositionNotify notify) {
    if (!StorePosition(position)) return;
    // Raised synchronously, nested in the assignment. An error raised by the
    // handler reaches whoever made the assignment.
    if (notify == TPositionNotify::Raise && OnChange) OnChange(this);
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation) {
    static_cast<QSlider*>(Widget())->setOrientation(orientation == trVertical ? Qt::Vertical
                                                                                : Qt::Horizontal);
}

TScrollBar::TScrollBar(TWinControl* owner) : TRangedControl(owner, new QScrollBar(Qt::Horizontal)) {
    TabStop = true;
    SetMin(0);
    SetMax(100);
    SetBounds(0, 0, 121, 17);
    QAbstractSlider* s = SliderOf(Widget());
    QObject::connect(s, &QAbstractSlider::actionTriggered, Widget(), [this](int action) {
        const QAbstractSlider* slider = SliderOf(Widget());
        const int target = slider->sliderPosition();
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: Scroll(scLineDown, target); break;
        case QAbstractSlider::SliderSingleStepSub: Scroll(scLineUp, target); break;
        case QAbstractSlider::SliderPageStepAdd: Scroll(scPageDown, target); break;
        case QAbstractSlider::SliderPageStepSub: Scroll(scPageUp, target); break;
        case QAbstractSlider::SliderMove: Scroll(scTrack, target); break;
        default: break;
        }
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, Widget(), [this] {
        Scroll(scEndScroll, SliderOf(Widget())->sliderPosition());
    });
}

void TScrollBar::SetPosition(int32_t position) { StorePosition(position); }

void TScrollBar::SetKind(TScrollBarKind kind) {
    static_cast<QScrollBar*>(Widget())->setOrientation(kind == sbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TScrollBar::Scroll(TScrollCode code, int32_t position) {
    int32_t pos = std::clamp(position, min_, max_);
    if (OnScroll) Dispatch([&] { OnScroll(this, code, pos); });
    StorePosition(pos);
}
