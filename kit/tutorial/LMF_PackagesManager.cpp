/*
 * Finds the project folder, resolves asset paths under it and deletes files.
 */
#include "kit/tutorial/LMF_PackagesManager.h"

#include "engine/host/Host.h"
#include "engine/io/Files.h"

namespace LMF_PackagesManager {

std::filesystem::path GetProjectPath() {
    return std::filesystem::absolute(Host::Current().ResourceFolder()).parent_path();
}

// The leading slashes must go first: joined as "/Assets/Plugins", the path would count as rooted
// and replace the project folder.
std::optional<std::filesystem::path> GetAbsolutePath(std::string_view path) {
    while (path.starts_with('/')) path.remove_prefix(1);
    if (!path.starts_with(Assets)) return std::nullopt;
    return GetProjectPath() / path;
}

void DeleteFile(const std::filesystem::path& file) { Files::Delete(file); }

}  // namespace LMF_PackagesManager
