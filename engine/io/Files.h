#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files. Nothing here throws.
namespace Files {

std::filesystem::path InDataFolder(const std::filesystem::path& relative);

// True for a plain file only.
bool Exists(const std::filesystem::path& file);
std::optional<std::string> Read(const std::filesystem::path& file);
void Delete(const std::filesystem::path& file);

// Replaces the file in one step, creating its folders: whatever fails and whenever the power goes, the file holds its
// old content or the new. Returns the failure, if any.
[[nodiscard]] std::error_code Write(const std::filesystem::path& file, std::string_view content);

enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

// Makes that step of every Write of this run fail, as on a bad disk, until it is called with nothing.
void FailWritesAt(std::optional<WriteStep> step);

}  // namespace Files
