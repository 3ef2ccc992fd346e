// Track bars and scroll bars as Qt sliders. A user's move of a track bar's
// thumb goes to the track bar as a move; a scroll bar's steps and thumb
// drags go to the scroll bar, which chooses the new position.

#include "qt_peer.h"
#include "ranged_control.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QSlider>

namespace {

class SliderPeer : public TQtPeerOf<TRangedPeer> {
public:
    explicit SliderPeer(QAbstractSlider* slider) : TQtPeerOf<TRangedPeer>(slider) {}
    void SetRange(int32_t min, int32_t max, int32_t position) override {
        QAbstractSlider* s = Slider();
        const QSignalBlocker block(s);
        s->setRange(min, max);
        s->setValue(position);
    }
    void SetOrientation(TOrientation orientation) override {
        Slider()->setOrientation(orientation == orVertical ? Qt::Vertical : Qt::Horizontal);
    }
    void SetSteps(int32_t line, int32_t page, int32_t) override {
        Slider()->setSingleStep(line);
        Slider()->setPageStep(page);
    }
    // The desktop's accessibility bus carries a slider's value as a number
    // only: the words go in its description, which is announced when it
    // changes.
    void SetValueText(const std::string& text) override { SetAccessibleDescription(text); }

protected:
    QAbstractSlider* Slider() const { return static_cast<QAbstractSlider*>(Widget()); }
};

}  // namespace

std::unique_ptr<TRangedPeer> MakeQtTrackBarPeer(TTrackBar& trackBar) {
    auto peer = std::make_unique<SliderPeer>(new QSlider(Qt::Horizontal));
    QAbstractSlider* s = static_cast<QAbstractSlider*>(peer->Widget());
    QObject::connect(s, &QAbstractSlider::valueChanged, s, [&trackBar](int v) { trackBar.Moved(v); });
    return peer;
}

std::unique_ptr<TRangedPeer> MakeQtScrollBarPeer(TScrollBar& scrollBar) {
    auto peer = std::make_unique<SliderPeer>(new QScrollBar(Qt::Horizontal));
    QAbstractSlider* s = static_cast<QAbstractSlider*>(peer->Widget());
    // The slider has already moved by its own step when it reports an
    // action; the model's position, told back at once, decides.
    QObject::connect(s, &QAbstractSlider::actionTriggered, s, [&scrollBar, s](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: scrollBar.Step(scLineDown); break;
        case QAbstractSlider::SliderSingleStepSub: scrollBar.Step(scLineUp); break;
        case QAbstractSlider::SliderPageStepAdd: scrollBar.Step(scPageDown); break;
        case QAbstractSlider::SliderPageStepSub: scrollBar.Step(scPageUp); break;
        case QAbstractSlider::SliderToMinimum: scrollBar.Step(scTop); break;
        case QAbstractSlider::SliderToMaximum: scrollBar.Step(scBottom); break;
        case QAbstractSlider::SliderMove: scrollBar.Scroll(scTrack, s->sliderPosition()); break;
        default: break;
        }
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, s, [&scrollBar] { scrollBar.Step(scEndScroll); });
    return peer;
}
