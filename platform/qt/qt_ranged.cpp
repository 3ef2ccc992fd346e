// Track bars and scroll bars as Qt sliders. A user's move of a track bar's
// thumb is a change like an assignment; a scroll bar reports the user's
// scrolling with its scroll code.

#include "qt_peer.h"
#include "ranged_control.h"

#include "application.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QSlider>

namespace {

class SliderPeer : public TQtControlPeer {
public:
    SliderPeer(QAbstractSlider* slider, TControl& control) : TQtControlPeer(slider, control) {}
    void SetRange(int32_t min, int32_t max, int32_t position) override {
        QAbstractSlider* s = Slider();
        const QSignalBlocker block(s);
        s->setRange(min, max);
        s->setValue(position);
    }
    void SetVertical(bool vertical) override { Slider()->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal); }

protected:
    QAbstractSlider* Slider() const { return static_cast<QAbstractSlider*>(Widget()); }
};

}  // namespace

std::unique_ptr<TControlPeer> MakeQtTrackBarPeer(TTrackBar& trackBar) {
    auto peer = std::make_unique<SliderPeer>(new QSlider(Qt::Horizontal), trackBar);
    QAbstractSlider* s = static_cast<QAbstractSlider*>(peer->Widget());
    QObject::connect(s, &QAbstractSlider::valueChanged, s,
                     [&trackBar](int v) { Dispatch([&] { trackBar.SetPosition(v); }); });
    return peer;
}

std::unique_ptr<TControlPeer> MakeQtScrollBarPeer(TScrollBar& scrollBar) {
    auto peer = std::make_unique<SliderPeer>(new QScrollBar(Qt::Horizontal), scrollBar);
    QAbstractSlider* s = static_cast<QAbstractSlider*>(peer->Widget());
    QObject::connect(s, &QAbstractSlider::actionTriggered, s, [&scrollBar, s](int action) {
        const int target = s->sliderPosition();
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: scrollBar.Scroll(scLineDown, target); break;
        case QAbstractSlider::SliderSingleStepSub: scrollBar.Scroll(scLineUp, target); break;
        case QAbstractSlider::SliderPageStepAdd: scrollBar.Scroll(scPageDown, target); break;
        case QAbstractSlider::SliderPageStepSub: scrollBar.Scroll(scPageUp, target); break;
        case QAbstractSlider::SliderMove: scrollBar.Scroll(scTrack, target); break;
        default: break;
        }
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, s,
                     [&scrollBar, s] { scrollBar.Scroll(scEndScroll, s->sliderPosition()); });
    return peer;
}
