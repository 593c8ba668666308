#include "mediation/crosspromo/VT_DoveduRuv.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/io/FileKind.h"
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
// A download holds to it as the body comes.
constexpr FileKind kVideoFile{.largest = 64 << 20};
// The cache holds the campaigns of the project's reply, which is at most an HTTP body's bound. Indented, and with local
// paths in place of the videos' addresses, they take a little more than in the reply.
constexpr FileKind kCacheFile{.largest = 2 * Http::kLargestBody, .isJson = true};

std::string LastSegment(const std::string& text) { return text.substr(text.find_last_of("/\\") + 1); }

// Where a campaign's copy of that name is kept. The name holds no separator and is neither "." nor "..", so that it
// cannot lead out of the campaign's folder.
std::optional<std::filesystem::path> CopyIn(int projectId, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != name.npos) return std::nullopt;
    return Files::InDataFolder("doveduruv") / std::to_string(projectId) / name;
}

// The name stays escaped, so it holds no separator.
std::optional<std::filesystem::path> LocalCopy(int projectId, const std::string& address) {
    const std::optional<Url> url = Url::Parse(address);
    if (!url || !url->IsWeb()) return std::nullopt;
    return CopyIn(projectId, LastSegment(url->path));
}

// The copy that a cached campaign names where the game keeps them: the local path that the game records once the video
// is down, or the copy that the address is fetched to. Nothing for any other path, which a cache that others have
// written could name, and which is not the game's to remove.
std::optional<std::filesystem::path> CopyNamed(const CampaignData& campaign) {
    if (std::optional<std::filesystem::path> fetched = LocalCopy(campaign.ProjectId, campaign.VideoURL)) return fetched;
    const std::optional<std::filesystem::path> kept =
        CopyIn(campaign.ProjectId, std::filesystem::path(campaign.VideoURL).filename().string());
    return kept && kept->string() == campaign.VideoURL ? kept : std::nullopt;
}

std::set<std::filesystem::path> CopiesNamed(const std::vector<CampaignData>& campaigns) {
    std::set<std::filesystem::path> copies;
    for (const CampaignData& campaign : campaigns) {
        if (std::optional<std::filesystem::path> copy = CopyNamed(campaign)) copies.insert(std::move(*copy));
    }
    return copies;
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
    _earlierCopies = CopiesNamed(_campaigns.CampaignData);
    Merge();
    KeepWhatTheCacheHolds();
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
    const Files::Reading reading = Files::ReadWhole(_dataFilePath, kCacheFile.largest);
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

// A list beyond what the cache's reader takes keeps its first campaigns, as many as the reader takes. Written whole,
// it would be refused, and the cache and its record of the videos would lag behind the server's list for good.
void VT_DoveduRuv::KeepWhatTheCacheHolds() {
    std::vector<CampaignData>& cache = _campaigns.CampaignData;
    const auto holds = [&cache](std::size_t count) {
        const CampaignDataList first{{cache.begin(), cache.begin() + static_cast<std::ptrdiff_t>(count)}};
        return !Files::WhyRefused(kCacheFile, Json::Write(first, Json::Style::Indented));
    };
    if (holds(cache.size())) return;
    // Each campaign adds to the bytes and to the values alike, so the first that does not fit is found by halves.
    std::size_t fits = 0, fails = cache.size();
    while (fails - fits > 1) {
        const std::size_t middle = std::midpoint(fits, fails);
        (holds(middle) ? fits : fails) = middle;
    }
    kCrossPromoLog.Warning("The campaign cache keeps the first {} of the {} campaigns, as many as its reader takes.",
                           fits, cache.size());
    cache.resize(fits);
}

// A cache that its reader would not take is refused, and the file on disk stays as it was, as it does when the run
// keeps it as it stands, as the launch said. The old copies go only once the cache that no longer names them is on the
// disk, so that a run killed in between leaves nothing that the cache names missing.
void VT_DoveduRuv::Save() {
    const std::error_code error =
        Files::Write(_dataFilePath, kCacheFile, Json::Write(_campaigns, Json::Style::Indented));
    if (error == Files::Kept()) return;
    if (error) return kCrossPromoLog.Error("Failed to save campaigns: {}", error.message());
    RemoveCopiesNamedNoMore();
}

// A campaign whose video is renamed or replaced leaves its old copy behind, never to be shown again, and up to the
// bound of a download each. Only what the game's own record named goes, never anything that a listing of the folder
// finds: the copies that the cache named when it was read and names no more. No download can be writing one: a
// download takes its name only once it is whole, and is named by the cache in that same step.
void VT_DoveduRuv::RemoveCopiesNamedNoMore() {
    std::set<std::filesystem::path> named = CopiesNamed(_campaigns.CampaignData);
    for (const CampaignData& campaign : _campaigns.CampaignData) {
        if (std::optional<std::filesystem::path> fetched = LocalCopy(campaign.ProjectId, VideoAddress(campaign)))
            named.insert(std::move(*fetched));
    }
    for (const std::filesystem::path& copy : std::exchange(_earlierCopies, {})) {
        if (named.contains(copy)) continue;
        if (const std::error_code error = Files::Delete(copy)) {
            kCrossPromoLog.Warning("The video {} that no campaign names any more could not be removed: {}",
                                   copy.string(), error.message());
        }
    }
}

// What the cache holds is never opened or fetched as it stands. The server's address names the same copy, and brings
// the video back when the copy has gone.
std::string VT_DoveduRuv::VideoAddress(const CampaignData& campaign) const {
    return std::ranges::find(_serverCampaigns, campaign.ProjectId, &CampaignData::ProjectId)->VideoURL;
}

Routine VT_DoveduRuv::Download(int index, std::string address, std::filesystem::path file) {
    const Http::Request request{
        .url = address, .timeoutSeconds = kDownloadSeconds, .maxBytes = kVideoFile.largest, .file = file};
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
