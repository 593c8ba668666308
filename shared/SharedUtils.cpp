/*
 * Keeps one Settings record per run and builds logging, link opening and project checks around it.
 * The accessors hand out references into that record, so an assignment takes effect at once:
 * EnableLogs steers Log and the older printers, and Platform picks the store page. Tables are
 * indexed by enumeration value, so their rows must stay in the order of the enumerators. Store
 * pages open through OpenLink and pass the same scheme check as other links.
 */
#include "shared/SharedUtils.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "shared/LowerCase.h"

namespace TamselGames::Shared {
namespace {

struct Settings {
    int projectId = SharedUtils::kNoProject;
    std::string signature;
    bool enableLogs = true;
    bool testAds = true;
    Brands brand{};
    Platforms platform = Platforms::Google;
    ProjectCategory category = ProjectCategory::Action;
    Orientation orientation = Orientation::Landscape;
};

// By MessageSource.
constexpr std::array<std::string_view, 3> kPrefixes{"[LUMENFOLD] ", "[VANTORRA] ", "[DOVEDURUV] "};
// By MessageTypes.
constexpr std::array kLevels{LogLevel::Info, LogLevel::Error, LogLevel::Warning};
// By Platforms. UDP has no store pages.
constexpr std::array<std::string_view, 3> kStorePages{
    "https://play.store.example/store/apps/details?id=", "itms-apps://apps.store.example/app/id",
    "https://www.store.example/gp/mas/dl/android?p="};
// By Brands: the first two labels also publish under a second word.
constexpr std::array<std::string_view, 2> kOtherBrandWords{"tamsel", "pellworks"};

// Must hold the scheme of each row in kStorePages, or OpenLink would refuse the page that
// OpenAppURL builds.
constexpr std::array<std::string_view, 5> kLinkSchemes{"http", "https", "itms-apps", "market", "amzn"};

// The table's row for an enumeration's value, or an empty text.
std::string_view RowOf(const auto& table, auto value) {
    const auto index = static_cast<std::size_t>(value);
    // A negative value turns into a huge index and so gets the empty text as well. UDP is 3 in a
    // table of 3 rows, which leaves OpenAppURL nothing to open.
    return index < table.size() ? table[index] : std::string_view();
}

// An empty word would be found in any text, and RowOf returns one for brands without a second
// word, so it must count as absent.
bool Contains(std::string_view text, std::string_view word) { return !word.empty() && text.find(word) != text.npos; }

void Print(std::string_view prefix, std::string_view message) {
    if (SharedUtils::EnableLogs()) Log::Info("{}{}", prefix, message);
}

}  // namespace

std::string BrandLabel(Brands brand) { return LowerCase(NameOf(brand)); }

void SourceLog::Write(SharedUtils::MessageTypes type, fmt::string_view format, fmt::format_args args) const {
    // The text is formatted before Log decides whether to drop it, so disabled logs do not save
    // that work.
    SharedUtils::Log(fmt::vformat(format, args), source, type);
}

namespace SharedUtils {

int& ProjectID() { return PerRun<Settings>().projectId; }
std::string& Signature() { return PerRun<Settings>().signature; }
bool& EnableLogs() { return PerRun<Settings>().enableLogs; }
bool& TestAds() { return PerRun<Settings>().testAds; }
Brands& Brand() { return PerRun<Settings>().brand; }
Platforms& Platform() { return PerRun<Settings>().platform; }
ProjectCategory& Category() { return PerRun<Settings>().category; }
Orientation& GameOrientation() { return PerRun<Settings>().orientation; }

void Log(std::string_view message, MessageSource source, MessageTypes type) {
    const auto level = static_cast<std::size_t>(type);
    // The type is checked before it indexes kLevels, and an unknown one is dropped, even with logs
    // enabled.
    if (level >= kLevels.size() || (type != MessageTypes::Error && !EnableLogs())) return;
    ::Log::Write(kLevels[level], fmt::format("{}{}", RowOf(kPrefixes, source), message));
}

void ShowMessage_VT(std::string_view message) { Print("Pellmark: ", message); }
void ShowWarning_VT(std::string_view message) { ShowMessage_VT(message); }
void ShowError_VT(std::string_view message) { ShowMessage_VT(message); }
void ShowMessage_LMF(std::string_view message) { Print("Lumenfold: ", message); }
void ShowWarning_LMF(std::string_view message) { ShowMessage_LMF(message); }
void ShowError_LMF(std::string_view message) { ShowMessage_LMF(message); }

bool HasError_VT(std::string_view query) { return HasError_LMF(query, false); }

bool HasError_LMF(std::string_view query, bool ignore) {
    // The words sought are in lower case, so "Request Failed" is an error only after this step,
    // and only without `ignore`.
    const std::string lower = LowerCase(query);
    return (!ignore && Contains(lower, "failed")) || Contains(lower, "sorry") || Contains(lower, "invalid") ||
           Contains(lower, "mismatch");
}

bool OpenLink(const std::string& link) {
    const std::optional<Url> url = Url::Parse(link);
    if (!url || std::ranges::count(kLinkSchemes, url->scheme) == 0) {
        ::Log::Warning("Not opened, as it is no web or app-store link: {}", link);
        return false;
    }
    Host::Current().OpenLink(link);
    return true;
}

void OpenAppURL(std::string_view appID) {
    const std::string_view page = RowOf(kStorePages, Platform());
    if (!page.empty()) OpenLink(fmt::format("{}{}", page, Url::Escape(appID)));
}

std::filesystem::path GetSavePath() {
    // A sibling of the data folder: /games/data leads to /games/ProjectSettings/ProjectMeta.asset.
    return Host::Current().DataFolder().parent_path() / "ProjectSettings" / "ProjectMeta.asset";
}

std::optional<ProjectMeta> GetMeta() { return Json::Read<ProjectMeta>(Files::Read(GetSavePath()).value_or("")); }

bool IsSynced(SyncTypes syncType, std::string_view platform, bool isInterstitial) {
    // Read from disk on each call, so a caller with many questions pays for each.
    const std::optional<ProjectMeta> meta = GetMeta();
    if (!meta) return false;
    const auto matches = [&](const auto& entry) {
        return entry.SyncType == NameOf(syncType) && entry.Platform == platform;
    };
    if (!isInterstitial) return std::ranges::any_of(meta->CheckList, matches);
    return meta->AdCompleted && std::ranges::any_of(*meta->AdCompleted, matches);
}

std::pair<bool, std::string> IsBundleIdValid(std::string_view bundleId, Brands brand) {
    if (!IsStringValid(bundleId)) return {false, "Bundle Identifier is empty !"};
    // Case counts, as only the label is lowered. Pellmark is 1, so "com.pellworks.game" passes by
    // the second word; Quillhop is 2, past that table, and can pass only by its label. The message
    // is filled in even when the verdict is true.
    return {Contains(bundleId, BrandLabel(brand)) || Contains(bundleId, RowOf(kOtherBrandWords, brand)),
            "Please choose correct Brand for this project !"};
}

}  // namespace SharedUtils
}  // namespace TamselGames::Shared
