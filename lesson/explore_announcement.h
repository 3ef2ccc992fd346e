#pragma once
// What a screen reader hears of an exploration while the learner moves its
// quantity. The figure is named and described as the form opens; after
// that, each new drawing waits until the learner pauses, nothing having
// moved for kPauseMilliseconds, and then the figure is named and described
// with the numbers where the quantity came to rest. Every build announces
// a new description politely (peer.h), so a drag or a run of keys is heard
// once, where it stopped, and not at every step on the way. An exploration
// holds one of these and gives it each drawing's texts.

#include "figure_facts.h"
#include "image.h"
#include "timer.h"

#include <cstdint>

class TExploreAnnouncement {
public:
    TExploreAnnouncement();

    // The figure was drawn anew, with these texts.
    void Drawn(TImage& figure, const TFigureText& text);
    // Whether texts wait for the learner's pause.
    bool Waiting() const { return timer_.Enabled(); }
    // The texts the figure is told next, or was told last.
    const TFigureText& Text() const { return text_; }

    static constexpr int32_t kPauseMilliseconds = 700;

private:
    // Tells the figure its name, description and table.
    void Tell();

    TTimer timer_;
    TImage* figure_ = nullptr;
    TFigureText text_;
};
