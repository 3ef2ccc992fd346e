// What the peers are told for screen readers beyond names and descriptions:
// a slider's value in words, and whether a panel's new caption is read out
// as it comes.

#include "component_fixture.h"
#include "recording_backend.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionLiveTest, APanelIsToldItIsLiveAsItIsMadeAndQuietWhenAsked) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    EXPECT_EQ(PeerOf(form.Top1).captionLive, TCaptionLive::Polite) << "told as the panel is made";
    form.Top1->SetCaptionLive(TCaptionLive::Off);
    EXPECT_EQ(PeerOf(form.Top1).captionLive, TCaptionLive::Off);
    EXPECT_EQ(PeerOf(form.Top2).captionLive, TCaptionLive::Polite);
}

TEST(SliderValueTextTest, ThePeerIsToldTheWordsAndEmptyGivesTheNumberBack) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    const TRecordingPeer& peer = PeerOf(form.Bar);
    EXPECT_EQ(peer.valueText, "") << "never told: the number is said";
    form.Bar->SetValueText("BからDまでの50分の20");
    EXPECT_EQ(peer.valueText, "BからDまでの50分の20");
    EXPECT_EQ(form.Bar->ValueText(), "BからDまでの50分の20");
    form.Bar->SetValueText("");
    EXPECT_EQ(peer.valueText, "") << "empty gives the number back";
}

}  // namespace
