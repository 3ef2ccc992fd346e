#include "explore_announcement.h"

TExploreAnnouncement::TExploreAnnouncement() {
    timer_.SetInterval(kPauseMilliseconds);
    timer_.OnTimer = [this](TObject*) { Tell(); };
}

void TExploreAnnouncement::Drawn(TImage& figure, const TFigureText& text) {
    const bool first = figure_ != &figure;
    figure_ = &figure;
    text_ = text;
    if (first) {
        Tell();
        return;
    }
    // Each move starts the wait anew.
    timer_.SetEnabled(false);
    timer_.SetEnabled(true);
}

void TExploreAnnouncement::Tell() {
    timer_.SetEnabled(false);
    if (!figure_) return;
    figure_->SetAccessibleName(text_.title);
    figure_->SetAccessibleDescription(text_.description);
    figure_->SetDataTable(text_.table);
}
