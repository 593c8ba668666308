/*
 * Shows one campaign at a time: Initialize sets the title and starts the video, and a press of the
 * button or the video's end goes out through RaiseSpotlightEvent. OnCreate must have run before
 * Initialize, since it finds the player that Initialize uses. Nothing here picks the next campaign
 * or closes the view when the video ends.
 */
#include "mediation/crosspromo/VT_SpotlightAd.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "mediation/VantorraEvents.h"
#include "shared/SharedUtils.h"

namespace TamselGames::Vantorra {

using namespace Shared;

namespace {

// The title is the server's, and setting a text of megabytes would stall every frame.
std::string Shortened(const std::string& title) {
    constexpr std::size_t kLongestBytes = 80;
    if (title.size() <= kLongestBytes) return title;
    // title[end] can be read, as the title is longer than 80 bytes here. A three-byte character at
    // bytes 79 to 81 moves end back from 80 to 79, so that the whole character is dropped.
    std::size_t end = kLongestBytes;
    while (end > 0 && (title[end] & 0xc0) == 0x80) --end;  // Not inside a UTF-8 character.
    return title.substr(0, end) + "…";
}

}  // namespace

void VT_SpotlightAd::Initialize(const CampaignData& data) {
    // Kept as a copy, because a click or the end of the video comes later and must report the
    // campaign that is on the screen.
    campaignData = data;
    gameTitleText->SetText(Shortened(data.ProjectName));
    videoPlayer->file = data.VideoURL;
    videoPlayer->Play();
}

void VT_SpotlightAd::HideAd() {
    videoPlayer->Stop();
    videoPlayer->ReleaseTarget();
    if (glareObject) glareObject->SetActive(true);
    Owner().SetActive(false);
}

void VT_SpotlightAd::OnCreate() {
    videoPlayer = Owner().Get<VideoPlayer>();
    playButton->onClick.AddListener(*this, &VT_SpotlightAd::OnPlayClicked);
    videoPlayer->loopPointReached.Subscribe(*this, &VT_SpotlightAd::OnVideoEnded);
}

void VT_SpotlightAd::OnDestroy() {
    if (playButton) playButton->onClick.RemoveListener(*this, &VT_SpotlightAd::OnPlayClicked);
    if (videoPlayer) videoPlayer->loopPointReached.Unsubscribe(*this, &VT_SpotlightAd::OnVideoEnded);
}

void VT_SpotlightAd::OnPlayClicked() {
    SharedUtils::OpenLink(campaignData.DownloadURL);
    RaiseSpotlightEvent(AdEventType::AdClicked, "clicked", campaignData);
}

// The view stays: the manager answers this by showing the next campaign in it, when one is ready.
void VT_SpotlightAd::OnVideoEnded() { RaiseSpotlightEvent(AdEventType::AdClosed, "closed", campaignData); }

void RaiseSpotlightEvent(AdEventType eventType, std::string_view outcome, const CampaignData& campaign) {
    VantorraEvents::RaiseAdEvent(AdType::Spotlight, eventType,
                                 fmt::format("Spotlight ad {} for project Id ({}) project name ({})", outcome,
                                             campaign.ProjectId, campaign.ProjectName));
}

}  // namespace TamselGames::Vantorra
