#include "mediation/crosspromo/VT_DoveduRuv.h"

#include <algorithm>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Url.h"
#include "engine/video/VideoReader.h"
#include "mediation/VantorraEvents.h"
#include "mediation/crosspromo/VT_SpotlightAd.h"
#include "mediation/services/VTSettingsHelper.h"

namespace TamselGames::Vantorra {

using namespace Shared;

namespace {

constexpr float kFirstRequestDelay = 1, kNextRequestDelay = 5;
constexpr double kDownloadSeconds = 120;
constexpr std::size_t kLargestVideoBytes = 64 << 20;
// The cache holds the campaigns of the project's reply, which is at most an HTTP body's bound. Indented, and with local
// paths in place of the videos' addresses, they take a little more than in the reply; a cache beyond twice the bound is
// refused before it is written, so that every cache the game writes is one that it reads back.
constexpr std::size_t kLargestCacheBytes = 2 * Http::kLargestBody;

std::string LastSegment(const std::string& text) { return text.substr(text.find_last_of("/\\") + 1); }

// The name stays escaped, so it holds no separator and cannot lead out of the campaign's folder.
std::optional<std::filesystem::path> LocalCopy(int projectId, const std::string& address) {
    const std::optional<Url> url = Url::Parse(address);
    if (!url || !url->IsWeb()) return std::nullopt;
    const std::string name = LastSegment(url->path);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    return Files::InDataFolder("doveduruv") / std::to_string(projectId) / name;
}

void KeepFirstOfEachId(std::vector<CampaignData>& campaigns) {
    std::set<int> seen;
    std::erase_if(campaigns, [&seen](const CampaignData& campaign) { return !seen.insert(campaign.ProjectId).second; });
}

}  // namespace

std::string VT_DoveduRuv::TemplatePath(Orientation orientation) {
    return fmt::format("TamselGames/Vantorra/DoveduRuv/Prefabs/SpotlightAd ({})", NameOf(orientation));
}

void VT_DoveduRuv::Initialize() {
    if (_initialized) return kMediationLog.Warning("Campaign data already initialized. Skipping.");
    if (!VTSettingsHelper::_campaigns()) return kMediationLog.Warning("Campaign data is null. Cannot initialize.");

    _serverCampaigns = *VTSettingsHelper::_campaigns();
    LoadCache();
    Merge();
    Save();
    _initialized = true;
    VantorraEvents::OnSpotlightClosed.Subscribe(*this, &VT_DoveduRuv::ShowAd);
    StartRoutine(RequestAd(kFirstRequestDelay));
}

Routine VT_DoveduRuv::RequestAd(float delay) {
    co_await EndOfFrame();
    co_await Seconds(delay);
    if (!_initialized) co_return;
    if (_requestInQueue) kCrossPromoLog.Warning("Spotlight ad request already in queue.");
    if (_campaigns.CampaignData.empty()) co_return;

    _spotlightIndex = (_spotlightIndex + 1) % static_cast<int>(_campaigns.CampaignData.size());
    const CampaignData& campaign = _campaigns.CampaignData[_spotlightIndex];
    const std::string address = VideoAddress(campaign);
    const std::optional<std::filesystem::path> file = LocalCopy(campaign.ProjectId, address);
    _requestInQueue = file && !Files::Exists(*file);
    if (_requestInQueue) {
        StartRoutine(Download(_spotlightIndex, address, *file));
    } else if (file) {
        VideoReady(_spotlightIndex, *file);
    } else {
        kCrossPromoLog.Error("Download error: The video of project {} is no file on the web", campaign.ProjectId);
    }
}

void VT_DoveduRuv::ShowAd() {
    // A panel that closes with the program asks too, when a new view would no longer come to life.
    if (!_initialized || !_isSpotlightReady || Application::IsQuitting()) return;
    // Under the ad its video would neither be seen nor play. It stays ready for the next request.
    if (Application::IsSuspended())
        return kCrossPromoLog.Info("Spotlight ad not shown: a full-screen ad covers the screen.");
    if (!_spotlightAd && !CreateView()) return;
    if (_campaigns.CampaignData.empty()) return kCrossPromoLog.Warning("No campaigns available to show.");

    const CampaignData& campaign = _campaigns.CampaignData[_readyIndex];
    _spotlightView->SetActive(true);
    _spotlightAd->Initialize(campaign);
    _isSpotlightReady = false;
    RaiseSpotlightEvent(AdEventType::AdShown, "shown", campaign);
    StartRoutine(RequestAd(kNextRequestDelay));
}

void VT_DoveduRuv::HideAd() {
    if (_spotlightAd && _spotlightView->IsActiveSelf()) {
        _spotlightView->SetActive(false);
        _spotlightAd->HideAd();
        VantorraEvents::RaiseAdEvent(AdType::Spotlight, AdEventType::AdHidden);
    }
    _isSpotlightReady = false;
}

void VT_DoveduRuv::OnDestroy() { VantorraEvents::OnSpotlightClosed.Unsubscribe(*this, &VT_DoveduRuv::ShowAd); }

void VT_DoveduRuv::LoadCache() {
    _dataFilePath = Files::InDataFolder(dataFileName);
    const Files::Reading reading = Files::ReadWhole(_dataFilePath, kLargestCacheBytes);
    if (reading.IsAbsent()) return;

    // The merge writes the cache anew from the server's list, so a damaged one needs no keeping. One that could not be
    // read at all may be anything, and is kept.
    std::optional<CampaignDataList> cached;
    if (reading.error) {
        kCrossPromoLog.Error("The campaign cache cannot be read ({}), and was {}. Starting from the server's list.",
                             reading.error.message(), Files::SetAsideAndSay(_dataFilePath));
        if (Files::IsKept(_dataFilePath)) {
            kCrossPromoLog.Error("No campaign is cached in this run, so that the cache at {} is not written over.",
                                 _dataFilePath.string());
        }
    } else if (!Json::ReadInto(*reading.content, cached)) {
        kCrossPromoLog.Error("The campaign cache cannot be read (it is damaged). Starting from the server's list.");
    }
    _campaigns = cached.value_or(CampaignDataList());
}

// A cached campaign keeps its name, its place in the list and, while the video's name is the same, its local copy.
void VT_DoveduRuv::Merge() {
    std::vector<CampaignData>& cache = _campaigns.CampaignData;
    KeepFirstOfEachId(cache);
    KeepFirstOfEachId(_serverCampaigns);
    for (const CampaignData& served : _serverCampaigns) {
        const auto cached = std::ranges::find(cache, served.ProjectId, &CampaignData::ProjectId);
        if (cached == cache.end()) {
            cache.push_back(served);
            continue;
        }
        if (LastSegment(cached->VideoURL) != LastSegment(served.VideoURL)) cached->VideoURL = served.VideoURL;
        cached->DownloadURL = served.DownloadURL;
    }
    std::erase_if(cache, [this](const CampaignData& cached) {
        return std::ranges::count(_serverCampaigns, cached.ProjectId, &CampaignData::ProjectId) == 0;
    });
}

// The file on disk stays as it was when the new one would be too large to be read back, or when the run keeps it as it
// stands, as the launch said.
void VT_DoveduRuv::Save() const {
    const std::string text = Json::Write(_campaigns, Json::Style::Indented);
    const std::error_code error = text.size() > kLargestCacheBytes ? std::make_error_code(std::errc::file_too_large)
                                                                   : Files::Write(_dataFilePath, text);
    if (error && error != Files::Kept()) {
        kCrossPromoLog.Error("Failed to save campaigns: {}", error.message());
    }
}

// What the cache holds is never opened or fetched as it stands. The server's address names the same copy, and brings
// the video back when the copy has gone.
std::string VT_DoveduRuv::VideoAddress(const CampaignData& campaign) const {
    return std::ranges::find(_serverCampaigns, campaign.ProjectId, &CampaignData::ProjectId)->VideoURL;
}

Routine VT_DoveduRuv::Download(int index, std::string address, std::filesystem::path file) {
    const Http::Request request{
        .url = address, .timeoutSeconds = kDownloadSeconds, .maxBytes = kLargestVideoBytes, .file = file};
    const Http::Response response = co_await Http::Get(request);
    if (response.Succeeded()) {
        VideoReady(index, file);
    } else {
        kCrossPromoLog.Error("Download error: {}", response.error);
    }
    _requestInQueue = false;
}

void VT_DoveduRuv::VideoReady(int index, const std::filesystem::path& file) {
    CampaignData& campaign = _campaigns.CampaignData[index];
    // A network's sign-in page also comes with a success status. Kept, it would stand in for the video for ever.
    if (VideoReader video(file); !video.Next()) {
        Files::Delete(file);
        return kCrossPromoLog.Error("Download error: The video of project {} cannot be played: {}", campaign.ProjectId,
                                    video.Error());
    }
    campaign.VideoURL = file.string();
    Save();
    _readyIndex = index;
    _isSpotlightReady = true;
    RaiseSpotlightEvent(AdEventType::AdLoaded, "ready", campaign);
}

bool VT_DoveduRuv::CreateView() {
    const std::string path = TemplatePath(SharedUtils::GameOrientation());
    if (const Ref<Object> original = Resources::LoadTemplate(path)) {
        _spotlightView = Instantiate(*original, Owner());
        _spotlightAd = _spotlightView->Get<VT_SpotlightAd>();
    } else {
        kCrossPromoLog.Error("There is no spotlight template at {}", path);
    }
    return static_cast<bool>(_spotlightAd);
}

}  // namespace TamselGames::Vantorra
