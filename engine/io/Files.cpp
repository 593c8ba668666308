#include "engine/io/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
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

constexpr int kPlaceholderFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

struct BadDisk {
    std::optional<std::filesystem::path> unreadableFile, unremovableFile, unmovableFile;
    Lacking lacking;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

// What stands in a file's place when it is not one, so that a log line can say what it is.
enum class NotAFile { NamedPipe = 1, Device, Socket, Link, Other };

class NotAFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "not a file"; }
    std::string message(int kind) const override {
        switch (static_cast<NotAFile>(kind)) {
            case NotAFile::NamedPipe: return "Is a named pipe, not a file";
            case NotAFile::Device: return "Is a device, not a file";
            case NotAFile::Socket: return "Is a socket, not a file";
            case NotAFile::Link: return "Is a link, not a file";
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
        case symlink: return {static_cast<int>(NotAFile::Link), category};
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
    if (S_ISLNK(mode)) return symlink;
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

// Of taking the next number for a copy, should someone else take each one first.
constexpr int kAsideAttempts = 16;

std::string_view KindName(AsideKind kind) {
    switch (kind) {
        case AsideKind::Unreadable: break;
        case AsideKind::Damaged: return "damaged";
        case AsideKind::Converted: return "converted";
        case AsideKind::Superseded: return "superseded";
    }
    return "unreadable";
}

// `stem` is NAME.KIND: the first copy bears it alone, every later one with -NUMBER.
std::string CopyName(const std::string& stem, std::uint64_t number) {
    return number == 1 ? stem : fmt::format("{}-{}", stem, number);
}

// The number of the copy that bears the name, or nothing for a name that is no copy's. Earlier builds gave the
// unreadable names to copies of both kinds, numbered 1 to 100 and reused, oldest first by file time; they are kept and
// bounded with the unreadable kind, as older than any copy set aside since.
std::optional<std::uint64_t> CopyNumber(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem)) return std::nullopt;
    name.remove_prefix(stem.size());
    if (name.empty()) return 1;
    if (name.size() < 2 || name[0] != '-' || name[1] == '0') return std::nullopt;
    std::uint32_t number = 0;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data() + 1, last, number);
    if (error != std::errc() || end != last || number < 2) return std::nullopt;
    return number;
}

struct Copy {
    std::string name;
    std::uint64_t number;
    bool isFile;  // A plain file, and no link, folder or anything else that may bear the name.
};

// The copies of one file and kind in the folder, newest first.
std::error_code ListCopies(int folder, std::string_view stem, std::vector<Copy>& copies) {
    copies.clear();
    // Opened anew, as a copy of the handle would share its place in the listing with every other copy.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return LastError();
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(listed), closedir);
    if (!listing) {
        const std::error_code error = LastError();
        close(listed);
        return error;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::optional<std::uint64_t> number = CopyNumber(entry->d_name, stem);
        if (!number) continue;
        struct stat found {};
        const bool isFile = fstatat(folder, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(found.st_mode);
        copies.push_back({.name = entry->d_name, .number = *number, .isFile = isFile});
    }
    std::ranges::sort(copies, std::ranges::greater(), &Copy::number);
    return {};
}

// Moves `from` to `to` inside the folder, never over anything that is there. Gives 0, or the errno.
int MoveWithoutReplacing(int folder, const char* from, const char* to) {
    const Lacking lacking = PerRun<BadDisk>().lacking;
    if (!lacking.noReplaceRename) {
        if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
        // EINVAL is what a file system that lacks it answers.
        if (errno != EINVAL && errno != ENOSYS) return errno;
    }
    struct stat moving {};
    if (fstatat(folder, from, &moving, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    const bool isFolder = S_ISDIR(moving.st_mode);

    // A second name, then the first goes: a link is never made over a name that is taken. A link in the file's place
    // is linked itself, not what it leads to.
    if (!isFolder) {
        const int linked = lacking.hardLinks ? EPERM : linkat(folder, from, folder, to, 0) == 0 ? 0 : errno;
        if (linked == 0) {
            if (unlinkat(folder, from, 0) == 0) return 0;
            const int failed = errno;
            unlinkat(folder, to, 0);  // The second name alone: the file stays where it was.
            return failed;
        }
        // EPERM is also the answer where only the file's owner may link it.
        if (linked != EPERM && linked != EOPNOTSUPP && linked != EMLINK) return linked;
    }

    // Without hard links, the name is taken first by a placeholder of our own, which is all the rename may replace:
    // an empty file in a file's place, an empty folder in a folder's.
    if (isFolder) {
        if (mkdirat(folder, to, 0700) != 0) return errno;
    } else {
        const int placeholder = openat(folder, to, kPlaceholderFlags, 0600);
        if (placeholder < 0) return errno;
        close(placeholder);
    }
    if (renameat(folder, from, folder, to) == 0) return 0;
    const int failed = errno;
    unlinkat(folder, to, isFolder ? AT_REMOVEDIR : 0);
    return failed;
}

// Removes the oldest plain files among the copies, beyond the few that are kept.
void Prune(int folder, const std::vector<Copy>& copies) {
    int files = 0;
    for (const Copy& copy : copies) {
        if (copy.isFile && ++files > kCopiesKept) unlinkat(folder, copy.name.c_str(), 0);
    }
}

// Opens the file in the folder whose handle is given, after a look at what stands at its name.
Opened OpenIn(int folder, bool followsLinks, const std::filesystem::path& file) {
    // Looked at before it is opened, as merely opening a device can set it going.
    struct stat found {};
    if (fstatat(folder, file.filename().c_str(), &found, followsLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? Opened() : Opened(LastError());
    }
    if (!S_ISREG(found.st_mode)) return Opened(NotAFileError(TypeOf(found.st_mode)));
    if (PerRun<BadDisk>().unreadableFile == file) return Opened(std::make_error_code(std::errc::io_error));

    // Not waiting, should a pipe have taken the file's place since the look above, nor following a link that has.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followsLinks ? 0 : O_NOFOLLOW);
    Opened source(openat(folder, file.filename().c_str(), flags));
    if (source.Descriptor() < 0) {
        return errno == ELOOP ? Opened(NotAFileError(std::filesystem::file_type::symlink)) : Opened(LastError());
    }
    struct stat opened {};
    if (fstat(source.Descriptor(), &opened) != 0) return Opened(LastError());
    if (!S_ISREG(opened.st_mode)) return Opened(NotAFileError(TypeOf(opened.st_mode)));
    return source;
}

Reading ReadAll(const Opened& source, std::size_t largest) {
    if (source.Descriptor() < 0) return {.error = source.Error()};
    struct stat opened {};
    if (fstat(source.Descriptor(), &opened) != 0) return {.error = LastError()};
    if (static_cast<std::uintmax_t>(opened.st_size) > largest) {
        return {.error = std::make_error_code(std::errc::file_too_large)};
    }
    return ReadOpened(source.Descriptor(), largest);
}

}  // namespace

std::filesystem::path InDataFolder(const std::filesystem::path& relative) {
    return Host::Current().DataFolder() / relative;
}

Opened::~Opened() {
    if (descriptor >= 0) close(descriptor);
}

Opened::Opened(Opened&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), error(std::exchange(other.error, {})) {}

Opened& Opened::operator=(Opened&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
        error = std::exchange(other.error, {});
    }
    return *this;
}

bool Exists(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    struct stat found {};
    const int flags = folder.IsInDataFolder() ? AT_SYMLINK_NOFOLLOW : 0;
    return !folder.Error() && fstatat(folder.Handle(), file.filename().c_str(), &found, flags) == 0 &&
           S_ISREG(found.st_mode);
}

// A folder on the way that is missing is as a file that is missing.
Opened OpenToRead(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error() == std::errc::no_such_file_or_directory) return Opened();
    if (folder.Error()) return Opened(folder.Error());
    return OpenIn(folder.Handle(), !folder.IsInDataFolder(), file);
}

Reading ReadWhole(const std::filesystem::path& file, std::size_t largest) { return ReadAll(OpenToRead(file), largest); }

std::optional<std::string> ReadProgramFile(const std::filesystem::path& file, std::size_t largest) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.value < 0) return std::nullopt;
    return ReadAll(OpenIn(handle.value, true, file), largest).content;
}

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t largest) {
    return ReadWhole(file, largest).content;
}

void FailReadsOf(std::optional<std::filesystem::path> file) { PerRun<BadDisk>().unreadableFile = std::move(file); }

std::string Aside::Say() const {
    if (keptAs) return fmt::format("set aside as {}", keptAs->string());
    return fmt::format("left where it is, as it could not be set aside: {}", error.message());
}

// Inside its folder's handle, so that a linked folder cannot send it elsewhere.
Aside SetAside(const std::filesystem::path& file, AsideKind kind) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error()) return {.error = folder.Error()};
    if (PerRun<BadDisk>().unmovableFile == file)
        return {.error = std::make_error_code(std::errc::operation_not_permitted)};
    const std::string name = file.filename().string(), stem = fmt::format("{}.{}", name, KindName(kind));
    std::vector<Copy> copies;
    if (const std::error_code error = ListCopies(folder.Handle(), stem, copies)) return {.error = error};
    // Above every copy there is, whatever it is: a number is never taken twice while the copy is kept.
    std::uint64_t number = copies.empty() ? 1 : copies.front().number + 1;
    for (int attempt = 0; attempt < kAsideAttempts; ++attempt, ++number) {
        const std::string kept = CopyName(stem, number);
        const int failed = MoveWithoutReplacing(folder.Handle(), name.c_str(), kept.c_str());
        if (failed == EEXIST) continue;
        if (failed != 0) return {.error = {failed, std::generic_category()}};
        if (!ListCopies(folder.Handle(), stem, copies)) Prune(folder.Handle(), copies);
        return {.keptAs = file.parent_path() / kept};
    }
    return {.error = std::make_error_code(std::errc::file_exists)};
}

std::string SetAsideAndSay(const std::filesystem::path& file, AsideKind kind) { return SetAside(file, kind).Say(); }

void LackOnDisk(Lacking lacking) { PerRun<BadDisk>().lacking = lacking; }

void FailSetAsidesOf(std::optional<std::filesystem::path> file) { PerRun<BadDisk>().unmovableFile = std::move(file); }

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
void RemoveLeftovers(int folder) {
    const Descriptor drafts(
        openat(folder, std::string(WriteFolder::kDrafts).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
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
