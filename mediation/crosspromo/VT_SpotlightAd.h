#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "mediation/AdTypes.h"
#include "shared/Project.h"

class Button;
class Label;
class VideoPlayer;

namespace TamselGames::Vantorra {

// The spotlight on the screen: another game's video and title, and a button that opens its store page.
class VT_SpotlightAd : public Component {
public:
    Ref<Label> gameTitleText;
    Ref<Button> playButton;
    Ref<Object> glareObject;  // May be empty.

    // The campaign's VideoURL is the path of its local copy.
    void Initialize(const Shared::CampaignData& data);
    void HideAd();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnPlayClicked();
    void OnVideoEnded();

    Ref<VideoPlayer> videoPlayer;
    Shared::CampaignData campaignData;
};

// Tells the hub "Spotlight ad <outcome> for project Id ...".
void RaiseSpotlightEvent(AdEventType eventType, std::string_view outcome, const Shared::CampaignData& campaign);

}  // namespace TamselGames::Vantorra
