#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "shared/Project.h"

namespace TamselGames::Vantorra {

class VT_SpotlightAd;

// Shows videos of the maker's other games, fetching them one at a time and keeping them from run to run. The cache file
// names the videos that it keeps; once the merged cache is on the disk, those that it named before and names no more
// are removed, so that the folder holds one video for each campaign at most.
class VT_DoveduRuv : public Component {
public:
    struct CampaignDataList {
        std::vector<Shared::CampaignData> CampaignData;

        JSON_MEMBERS(CampaignData)
    };

    // The resource path of the view's template.
    static std::string TemplatePath(Shared::Orientation orientation);

    std::string dataFileName = "CampaignsData.json";

    // Merges the server's campaigns into the cache and begins to prepare the first video.
    void Initialize();
    bool IsSpotlightReady() const { return _isSpotlightReady; }
    // Moves on to the next campaign and prepares its video, after that much game time.
    Routine RequestAd(float delay);
    void ShowAd();
    // Also gives up a video that is ready but has not been shown.
    void HideAd();

private:
    void OnDestroy() override;

    void LoadCache();
    void Merge();
    void KeepWhatTheCacheHolds();
    void Save();
    void RemoveCopiesNamedNoMore();
    std::string VideoAddress(const Shared::CampaignData& campaign) const;
    Routine Download(int index, std::string address, std::filesystem::path file);
    void VideoReady(int index, const std::filesystem::path& file);
    bool CreateView();

    std::filesystem::path _dataFilePath;
    CampaignDataList _campaigns;
    std::vector<Shared::CampaignData> _serverCampaigns;
    // The copies of the videos that the cache named when it was read. Those that it names no more go at the first save.
    std::set<std::filesystem::path> _earlierCopies;
    bool _initialized = false;
    int _spotlightIndex = -1;
    // Requests can overlap, so the video that became ready last need not be the one asked for last.
    int _readyIndex = -1;
    bool _requestInQueue = false;
    bool _isSpotlightReady = false;
    Ref<Object> _spotlightView;
    Ref<VT_SpotlightAd> _spotlightAd;
};

}  // namespace TamselGames::Vantorra
