#include "engine/io/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/io/FileDraft.h"
#include "engine/io/WriteFolder.h"

namespace Files {
namespace {

struct BadDisk {
    std::optional<std::filesystem::path> unreadableFile, unremovableFile;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

// What stands in a file's place when it is not one, so that a log line can say what it is.
enum class NotAFile { NamedPipe = 1, Device, Socket, Other };

class NotAFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "not a file"; }
    std::string message(int kind) const override {
        switch (static_cast<NotAFile>(kind)) {
            case NotAFile::NamedPipe: return "Is a named pipe, not a file";
            case NotAFile::Device: return "Is a device, not a file";
            case NotAFile::Socket: return "Is a socket, not a file";
            case NotAFile::Other: break;
        }
        return "Is not a file";
    }
};

std::error_code NotAFileError(std::filesystem::file_type type) {
    static const NotAFileCategory category;
    using enum std::filesystem::file_type;
    switch (type) {
        case directory: return std::make_error_code(std::errc::is_a_directory);
        case fifo: return {static_cast<int>(NotAFile::NamedPipe), category};
        case character:
        case block: return {static_cast<int>(NotAFile::Device), category};
        case socket: return {static_cast<int>(NotAFile::Socket), category};
        default: return {static_cast<int>(NotAFile::Other), category};
    }
}

std::filesystem::file_type TypeOf(mode_t mode) {
    using enum std::filesystem::file_type;
    if (S_ISREG(mode)) return regular;
    if (S_ISDIR(mode)) return directory;
    if (S_ISFIFO(mode)) return fifo;
    if (S_ISCHR(mode)) return character;
    if (S_ISBLK(mode)) return block;
    if (S_ISSOCK(mode)) return socket;
    return unknown;
}

class Descriptor {
public:
    explicit Descriptor(int opened) : value(opened) {}
    ~Descriptor() {
        if (value >= 0) close(value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int value;
};

// Reads on until the end, or until there is more than `largest`.
Reading ReadOpened(int descriptor, std::size_t largest) {
    std::string content;
    std::array<char, 1 << 16> block;
    for (;;) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count == 0) return {.content = std::move(content)};
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {.error = LastError()};
        content.append(block.data(), count);
        if (content.size() > largest) return {.error = std::make_error_code(std::errc::file_too_large)};
    }
}

bool WrittenEarlier(const timespec& one, const timespec& other) {
    return one.tv_sec != other.tv_sec ? one.tv_sec < other.tv_sec : one.tv_nsec < other.tv_nsec;
}

// The name it went to, or why it could not go.
// Inside its folder's handle, so that a linked folder cannot send it elsewhere.
std::pair<std::optional<std::filesystem::path>, std::error_code> Rename(const std::filesystem::path& file, int kept) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error()) return {std::nullopt, folder.Error()};
    const std::string name = file.filename().string();
    std::optional<std::string> oldest;
    timespec oldestWritten{};
    for (int attempt = 1; attempt <= kept; ++attempt) {
        const std::string aside = name + (attempt == 1 ? ".unreadable" : fmt::format(".unreadable-{}", attempt));
        // Never over a file that is already there, which may be one set aside before.
        if (renameat2(folder.Handle(), name.c_str(), folder.Handle(), aside.c_str(), RENAME_NOREPLACE) == 0) {
            return {file.parent_path() / aside, {}};
        }
        if (errno != EEXIST) return {std::nullopt, LastError()};
        struct stat taken {};
        if (fstatat(folder.Handle(), aside.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(taken.st_mode) &&
            (!oldest || WrittenEarlier(taken.st_mtim, oldestWritten))) {
            oldest = aside;
            oldestWritten = taken.st_mtim;
        }
    }
    if (!oldest) return {std::nullopt, std::make_error_code(std::errc::file_exists)};
    // In one step, so that the file is kept under one name or the other whatever happens.
    if (renameat(folder.Handle(), name.c_str(), folder.Handle(), oldest->c_str()) != 0) {
        return {std::nullopt, LastError()};
    }
    return {file.parent_path() / *oldest, {}};
}

}  // namespace

std::filesystem::path InDataFolder(const std::filesystem::path& relative) {
    return Host::Current().DataFolder() / relative;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

Reading ReadWhole(const std::filesystem::path& file, std::size_t largest) {
    // Looked at before it is opened, as merely opening a device can set it going.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return {.error = error};
    if (status.type() != std::filesystem::file_type::regular) return {.error = NotAFileError(status.type())};
    if (PerRun<BadDisk>().unreadableFile == file) return {.error = std::make_error_code(std::errc::io_error)};

    // Not waiting, should a pipe have taken the file's place since the look above.
    const Descriptor source(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (source.value < 0) return {.error = LastError()};
    struct stat opened {};
    if (fstat(source.value, &opened) != 0) return {.error = LastError()};
    if (!S_ISREG(opened.st_mode)) return {.error = NotAFileError(TypeOf(opened.st_mode))};
    if (static_cast<std::uintmax_t>(opened.st_size) > largest) {
        return {.error = std::make_error_code(std::errc::file_too_large)};
    }
    return ReadOpened(source.value, largest);
}

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t largest) {
    return ReadWhole(file, largest).content;
}

void FailReadsOf(std::optional<std::filesystem::path> file) { PerRun<BadDisk>().unreadableFile = std::move(file); }

std::string Aside::Say() const {
    if (keptAs) return fmt::format("set aside as {}", keptAs->string());
    return fmt::format("left where it is, as it could not be set aside: {}", error.message());
}

Aside SetAside(const std::filesystem::path& file, AsideKind kind) {
    const auto [aside, error] = Rename(file, kind == AsideKind::Damaged ? 3 : 100);
    return {.keptAs = aside, .error = error};
}

std::string SetAsideAndSay(const std::filesystem::path& file, AsideKind kind) { return SetAside(file, kind).Say(); }

// Never through a link below the data folder, which could lead to a file of the player's elsewhere.
std::error_code Delete(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error())
        return folder.Error() == std::errc::no_such_file_or_directory ? std::error_code() : folder.Error();
    if (PerRun<BadDisk>().unremovableFile == file) return std::make_error_code(std::errc::operation_not_permitted);
    if (unlinkat(folder.Handle(), file.filename().c_str(), 0) != 0 && errno != ENOENT) return LastError();
    return {};
}

void FailRemovalsOf(std::optional<std::filesystem::path> file) { PerRun<BadDisk>().unremovableFile = std::move(file); }

// Only the program's own folder of drafts is looked into, never through a link: nothing else of the data folder, nor of
// any folder below it, is ever a leftover, whatever its name.
void RemoveLeftovers(const std::filesystem::path& folder) {
    const Descriptor drafts(
        open((folder / WriteFolder::kDrafts).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (drafts.value < 0) return;
    const int listed = dup(drafts.value);
    if (listed < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(listed), closedir);
    if (!listing) {
        close(listed);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(listing.get())) {
        if (WriteFolder::IsTemporaryName(entry->d_name)) leftovers.emplace_back(entry->d_name);
    }
    // Removing a link removes the link alone, and a folder is not removed at all.
    for (const std::string& name : leftovers) unlinkat(drafts.value, name.c_str(), 0);
}

std::error_code Write(const std::filesystem::path& file, std::string_view content) {
    FileDraft draft(file);
    draft.Append(content);
    return draft.Commit();
}

}  // namespace Files
