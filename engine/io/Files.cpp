#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/io/FileDraft.h"
#include "engine/io/WriteFolder.h"

namespace Files {
namespace {

struct BadReads {
    std::optional<std::filesystem::path> failingFile;
};

// The name it went to, or why it could not go.
// Inside its folder's handle, so that a linked folder cannot send it elsewhere.
std::pair<std::optional<std::filesystem::path>, std::error_code> Rename(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error()) return {std::nullopt, folder.Error()};
    const std::string name = file.filename().string();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string aside = name + (attempt == 1 ? ".unreadable" : fmt::format(".unreadable-{}", attempt));
        // Never over a file that is already there, which may be one set aside before.
        if (renameat2(folder.Handle(), name.c_str(), folder.Handle(), aside.c_str(), RENAME_NOREPLACE) == 0) {
            return {file.parent_path() / aside, {}};
        }
        if (errno != EEXIST) return {std::nullopt, std::error_code(errno, std::generic_category())};
    }
    return {std::nullopt, std::make_error_code(std::errc::file_exists)};
}

}  // namespace

std::filesystem::path InDataFolder(const std::filesystem::path& relative) {
    return Host::Current().DataFolder() / relative;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

Reading ReadWhole(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return {.error = error};
    if (status.type() != std::filesystem::file_type::regular)
        return {.error = std::make_error_code(std::errc::is_a_directory)};
    if (PerRun<BadReads>().failingFile == file) return {.error = std::make_error_code(std::errc::io_error)};

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> source(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!source) return {.error = std::error_code(errno, std::generic_category())};

    std::string content;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), source.get())) {
        content.append(block.data(), count);
    }
    if (std::ferror(source.get())) return {.error = std::make_error_code(std::errc::io_error)};
    return {.content = std::move(content)};
}

std::optional<std::string> Read(const std::filesystem::path& file) { return ReadWhole(file).content; }

void FailReadsOf(std::optional<std::filesystem::path> file) { PerRun<BadReads>().failingFile = std::move(file); }

std::string SetAsideAndSay(const std::filesystem::path& file) {
    const auto [aside, error] = Rename(file);
    if (aside) return fmt::format("set aside as {}", aside->string());
    return fmt::format("left where it is, as it could not be set aside: {}", error.message());
}

// Never through a link below the data folder, which could lead to a file of the player's elsewhere.
void Delete(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (!folder.Error()) unlinkat(folder.Handle(), file.filename().c_str(), 0);
}

std::error_code Write(const std::filesystem::path& file, std::string_view content) {
    FileDraft draft(file);
    draft.Append(content);
    return draft.Commit();
}

}  // namespace Files
