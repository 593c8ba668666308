#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shared/ProjectMeta.h"
#include "shared/SharedEnums.h"

// The settings of the running project, the one logging entry of the kit and the mediation, and a few utilities.
namespace TamselGames::Shared::SharedUtils {

enum class MessageSource { LMF, VT, DOVEDURUV };
enum class MessageTypes { Info, Error, Warning };
enum class SyncTypes {
    Project,
    Icon,
    Interstitial,
    Placements,
    IdFetch,
    NetworkData,
    Video,
    CPId,
    InterstitialVideo,
    Spotlight
};

inline constexpr int kNoProject = -1;

// This run's settings, to read or to assign. They hold their defaults until the kit copies its own in.
int& ProjectID();
std::string& Signature();
bool& EnableLogs();
bool& TestAds();
Brands& Brand();
Platforms& Platform();
ProjectCategory& Category();
Orientation& GameOrientation();

inline int GetProjectId() { return ProjectID(); }
inline Platforms GetCurrentPlatform() { return Platform(); }

// Errors are always written, the rest only while logs are enabled.
void Log(std::string_view message, MessageSource source, MessageTypes type);

// The older printers. All six write information lines, and only while logs are enabled.
void ShowMessage_VT(std::string_view message);
void ShowWarning_VT(std::string_view message);
void ShowError_VT(std::string_view message);
void ShowMessage_LMF(std::string_view message);
void ShowWarning_LMF(std::string_view message);
void ShowError_LMF(std::string_view message);

inline bool IsStringValid(std::string_view value) { return !value.empty(); }

// Whether a reply holds a word of failure. With `ignore`, "failed" is not one.
bool HasError_VT(std::string_view query);
bool HasError_LMF(std::string_view query, bool ignore);

// Opens a web or app-store link with the device. Anything else is logged and refused, with false.
bool OpenLink(const std::string& link);
// Opens the app's page in the current platform's store.
void OpenAppURL(std::string_view appID);

// For tooling.
std::filesystem::path GetSavePath();
std::optional<ProjectMeta> GetMeta();
bool IsSynced(SyncTypes syncType, std::string_view platform, bool isInterstitial);
// The verdict, and the message to show when it is false.
std::pair<bool, std::string> IsBundleIdValid(std::string_view bundleId, Brands brand);

}  // namespace TamselGames::Shared::SharedUtils

namespace TamselGames::Shared {

// The brand's label in lower case.
std::string BrandLabel(Brands brand);

// SharedUtils::Log for one source, with formatting: kKitLog.Error("No project {}", id).
struct SourceLog {
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(SharedUtils::MessageTypes::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(SharedUtils::MessageTypes::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(SharedUtils::MessageTypes::Error, format, fmt::make_format_args(args...));
    }
    void Write(SharedUtils::MessageTypes type, fmt::string_view format, fmt::format_args args) const;

    SharedUtils::MessageSource source;
};

inline constexpr SourceLog kKitLog{SharedUtils::MessageSource::LMF};
inline constexpr SourceLog kMediationLog{SharedUtils::MessageSource::VT};
inline constexpr SourceLog kCrossPromoLog{SharedUtils::MessageSource::DOVEDURUV};

}  // namespace TamselGames::Shared
