#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

// For the tooling that installs and removes the kit's packages. The app runs none of it.
namespace LMF_PackagesManager {

inline constexpr std::string_view UninstallAlertTitle = "Uninstall - ";
inline constexpr std::string_view UninstallAlertMessage =
    "Please back up your project first: the files of this package are about to be deleted.";

inline constexpr std::string_view Assets = "Assets";
inline constexpr std::string_view PluginsPath = "Assets/Plugins";
inline constexpr std::string_view AndroidPluginsPath = "Assets/Plugins/Android";
inline constexpr std::string_view iOSPluginsPath = "Assets/Plugins/iOS";
inline constexpr std::array<std::string_view, 2> NativePlugins_plugin{"Assets/Plugins/NativeServices",
                                                                      "Assets/Plugins/Android/NativeServices"};

// The folder that holds the data which the app ships with.
std::filesystem::path GetProjectPath();
// Nothing for a path that does not begin with "Assets", leading slashes apart.
std::optional<std::filesystem::path> GetAbsolutePath(std::string_view path);
void DeleteFile(const std::filesystem::path& file);

}  // namespace LMF_PackagesManager
