#include "engine/io/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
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
    bool cutShort = false;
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

class KeptCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "kept"; }
    std::string message(int) const override {
        return "It is kept as it stands for the rest of the run, as it could be neither read nor set aside";
    }
};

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

// Of taking a number for a copy, should someone else take each one first.
constexpr int kAsideAttempts = 16;
// Of a note: the path of one placeholder below the data folder.
constexpr std::size_t kLargestNote = PATH_MAX;

std::string_view KindName(AsideKind kind) {
    switch (kind) {
        case AsideKind::Unreadable: break;
        case AsideKind::Damaged: return "damaged";
        case AsideKind::Converted: return "converted";
        case AsideKind::Superseded: return "superseded";
        case AsideKind::Foreign: return "foreign";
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
    // The width that names are made in, so that every name the program makes is read back.
    std::uint64_t number = 0;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data() + 1, last, number);
    if (error != std::errc() || end != last || number < 2) return std::nullopt;
    return number;
}

// A note names a placeholder by its path below the data folder. Only a plain file of this user is read as one.
std::optional<std::filesystem::path> ReadNote(int drafts, const char* name) {
    const Descriptor note(openat(drafts, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (note.value < 0 || fstat(note.value, &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid()) return std::nullopt;
    const Reading reading = ReadOpened(note.value, kLargestNote);
    if (!reading.content || reading.content->empty()) return std::nullopt;
    return std::filesystem::path(*reading.content);
}

// The names in the folder that a note names as placeholders: of a set-aside under way, or of one that was cut short.
std::set<std::string> NotedPlaceholders(WriteFolder& folder) {
    std::set<std::string> names;
    if (!folder.Below() || folder.Drafts() < 0) return names;
    const int listed = openat(folder.Drafts(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(listed), closedir);
    if (!listing) {
        close(listed);
        return names;
    }
    while (const dirent* entry = readdir(listing.get())) {
        if (!WriteFolder::IsTemporaryName(entry->d_name, WriteFolder::kNoteEnd)) continue;
        const std::optional<std::filesystem::path> named = ReadNote(folder.Drafts(), entry->d_name);
        if (named && (*folder.Below() / named->filename()).lexically_normal() == named->lexically_normal()) {
            names.insert(named->filename().string());
        }
    }
    return names;
}

struct Copy {
    std::string name;
    std::uint64_t number;
    bool isFile;  // A plain file, and no link, folder, placeholder or anything else that may bear the name.
};

// The copies of one file and kind in the folder, newest first, with whatever else bears a copy's name.
std::error_code ListCopies(WriteFolder& folder, std::string_view stem, std::vector<Copy>& copies) {
    copies.clear();
    const std::set<std::string> placeholders = NotedPlaceholders(folder);
    // Opened anew, as a copy of the handle would share its place in the listing with every other copy.
    const int listed = openat(folder.Handle(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
        const bool isFile = fstatat(folder.Handle(), entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                            S_ISREG(found.st_mode) && !(found.st_size == 0 && placeholders.contains(entry->d_name));
        copies.push_back({.name = entry->d_name, .number = *number, .isFile = isFile});
    }
    std::ranges::sort(copies, std::ranges::greater(), &Copy::number);
    return {};
}

// The lowest number above every copy that nothing bears, or nothing where each one up to the top of the range is
// borne.
std::optional<std::uint64_t> NextNumber(const std::vector<Copy>& copies) {
    constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
    const auto newest = std::ranges::find_if(copies, &Copy::isFile);
    if (newest != copies.end() && newest->number == kTop) return std::nullopt;
    std::uint64_t number = newest == copies.end() ? 1 : newest->number + 1;
    // Upwards through what bears a number, as the copies come newest first.
    for (auto borne = copies.rbegin(); borne != copies.rend() && borne->number <= number; ++borne) {
        if (borne->number < number) continue;
        if (number == kTop) return std::nullopt;
        ++number;
    }
    return number;
}

// Names the placeholder that is about to take `name` in the folder, in a note in the drafts folder that is on the disk
// before the placeholder is, so that one that a cut-short run leaves is known for what it is. Gives the note's name, or
// nothing where none can be made, as outside the data folder.
std::optional<std::string> NotePlaceholder(WriteFolder& folder, const std::string& name) {
    if (!folder.Below() || folder.Drafts() < 0) return std::nullopt;
    std::string note;
    const Descriptor written(folder.CreateUnique(name, note, WriteFolder::kNoteEnd));
    if (written.value < 0) return std::nullopt;
    const std::string named = (*folder.Below() / name).lexically_normal().string();
    if (!WriteAll(written.value, named) || fsync(written.value) != 0 || fsync(folder.Drafts()) != 0) {
        folder.Discard(note);
        return std::nullopt;
    }
    return note;
}

// Moves `from` to `to` inside the folder, never over anything that is there. Gives 0, or the errno.
int MoveWithoutReplacing(WriteFolder& folder, const char* from, const char* to) {
    const int handle = folder.Handle();
    const Lacking lacking = PerRun<BadDisk>().lacking;
    if (!lacking.noReplaceRename) {
        if (renameat2(handle, from, handle, to, RENAME_NOREPLACE) == 0) return 0;
        // EINVAL is what a file system that lacks it answers.
        if (errno != EINVAL && errno != ENOSYS) return errno;
    }
    struct stat moving {};
    if (fstatat(handle, from, &moving, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    const bool isFolder = S_ISDIR(moving.st_mode);

    // A second name, then the first goes: a link is never made over a name that is taken. A link in the file's place
    // is linked itself, not what it leads to.
    if (!isFolder) {
        const int linked = lacking.hardLinks ? EPERM : linkat(handle, from, handle, to, 0) == 0 ? 0 : errno;
        if (linked == 0) {
            if (unlinkat(handle, from, 0) == 0) return 0;
            const int failed = errno;
            unlinkat(handle, to, 0);  // The second name alone: the file stays where it was.
            return failed;
        }
        // EPERM is also the answer where only the file's owner may link it.
        if (linked != EPERM && linked != EOPNOTSUPP && linked != EMLINK) return linked;
    }

    // Without hard links, the name is taken first by a placeholder of our own, which is all the rename may replace:
    // an empty file in a file's place, an empty folder in a folder's. Its note comes first and goes last. Where no note
    // can be made, as where the drafts folder is what is being set aside, the move goes on without one.
    const std::optional<std::string> note = NotePlaceholder(folder, to);
    if (isFolder) {
        if (mkdirat(handle, to, 0700) != 0) {
            const int failed = errno;
            if (note) folder.Discard(*note);
            return failed;
        }
    } else {
        const int placeholder = openat(handle, to, kPlaceholderFlags, 0600);
        if (placeholder < 0) {
            const int failed = errno;
            if (note) folder.Discard(*note);
            return failed;
        }
        close(placeholder);
    }
    if (PerRun<BadDisk>().cutShort) return EINTR;
    int failed = 0;
    if (renameat(handle, from, handle, to) != 0) {
        failed = errno;
        unlinkat(handle, to, isFolder ? AT_REMOVEDIR : 0);
    }
    // The rename is on the disk before the note goes, or a power cut could leave an empty file that no note names.
    fsync(handle);
    if (note) folder.Discard(*note);
    return failed;
}

// Removes the oldest plain files among the copies, beyond the few that are kept. What stood where the program keeps a
// folder of its own is someone else's, and is never removed: only someone who puts another there adds a copy.
void Prune(int folder, const std::vector<Copy>& copies, AsideKind kind) {
    if (kind == AsideKind::Foreign) return;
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

// Moves the copies that are kept down to the lowest numbers that nothing bears, oldest first, so that their order
// stays and there is room above them again. Only names that stand up to the top of the range call for it.
std::error_code Renumber(WriteFolder& folder, const std::string& stem, AsideKind kind, std::vector<Copy>& copies) {
    Prune(folder.Handle(), copies, kind);
    if (const std::error_code error = ListCopies(folder, stem, copies)) return error;
    std::set<std::uint64_t> borne;
    for (const Copy& copy : copies) borne.insert(copy.number);
    std::uint64_t lowest = 1;
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
        if (!copy->isFile) continue;
        while (borne.contains(lowest)) ++lowest;
        if (lowest > copy->number) continue;
        const std::string to = CopyName(stem, lowest);
        // Someone else took the number first: the set-aside looks again.
        if (const int failed = MoveWithoutReplacing(folder, copy->name.c_str(), to.c_str()); failed == EEXIST) {
            return {};
        } else if (failed != 0) {
            return {failed, std::generic_category()};
        }
        borne.insert(lowest);
    }
    return {};
}

// Gives the name of the copy that the file became.
Aside MoveAside(WriteFolder& folder, const std::string& name, AsideKind kind) {
    const std::string stem = fmt::format("{}.{}", name, KindName(kind));
    std::vector<Copy> copies;
    for (int attempt = 0; attempt < kAsideAttempts; ++attempt) {
        if (const std::error_code error = ListCopies(folder, stem, copies)) return {.error = error};
        const std::optional<std::uint64_t> number = NextNumber(copies);
        if (!number) {
            if (const std::error_code error = Renumber(folder, stem, kind, copies)) return {.error = error};
            continue;
        }
        const std::string kept = CopyName(stem, *number);
        const int failed = MoveWithoutReplacing(folder, name.c_str(), kept.c_str());
        // Someone else took the number first.
        if (failed == EEXIST) continue;
        if (failed != 0) return {.error = {failed, std::generic_category()}};
        if (!ListCopies(folder, stem, copies)) Prune(folder.Handle(), copies, kind);
        return {.keptAs = kept};
    }
    return {.error = std::make_error_code(std::errc::file_exists)};
}

// Removes what a note names only while it is still an empty plain file of this user with no other name, or an empty
// folder of this user: whatever else has come to bear the name since stays. No link on the way is followed.
void RemovePlaceholder(int data, const std::filesystem::path& placeholder) {
    if (placeholder.is_absolute() || !placeholder.has_filename()) return;
    Descriptor folder(fcntl(data, F_DUPFD_CLOEXEC, 0));
    for (const std::filesystem::path& step : placeholder.parent_path()) {
        if (step == "." || step.empty()) continue;
        if (step == ".." || folder.value < 0) return;
        const int next = openat(folder.value, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(std::exchange(folder.value, next));
    }
    const std::string name = placeholder.filename().string();
    struct stat found {};
    if (folder.value < 0 || name == "." || name == ".." ||
        fstatat(folder.value, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0 || found.st_uid != geteuid()) {
        return;
    }
    if (S_ISREG(found.st_mode) && found.st_size == 0 && found.st_nlink == 1) unlinkat(folder.value, name.c_str(), 0);
    // Only an empty folder is removed at all.
    if (S_ISDIR(found.st_mode)) unlinkat(folder.value, name.c_str(), AT_REMOVEDIR);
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
    const int flags = folder.Below() ? AT_SYMLINK_NOFOLLOW : 0;
    return !folder.Error() && fstatat(folder.Handle(), file.filename().c_str(), &found, flags) == 0 &&
           S_ISREG(found.st_mode);
}

// A folder on the way that is missing is as a file that is missing.
Opened OpenToRead(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error() == std::errc::no_such_file_or_directory) return Opened();
    if (folder.Error()) return Opened(folder.Error());
    return OpenIn(folder.Handle(), !folder.Below(), file);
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
    WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error()) return {.error = folder.Error()};
    const std::string name = file.filename().string();
    Aside aside = PerRun<BadDisk>().unmovableFile == file
                      ? Aside{.error = std::make_error_code(std::errc::operation_not_permitted)}
                      : MoveAside(folder, name, kind);
    if (aside.keptAs) {
        aside.keptAs = file.parent_path() / *aside.keptAs;
    } else {
        folder.Hold(name);
    }
    return aside;
}

std::string SetAsideAndSay(const std::filesystem::path& file, AsideKind kind) { return SetAside(file, kind).Say(); }

void LackOnDisk(Lacking lacking) { PerRun<BadDisk>().lacking = lacking; }

void FailSetAsidesOf(std::optional<std::filesystem::path> file) { PerRun<BadDisk>().unmovableFile = std::move(file); }

void CutSetAsidesShort(bool cut) { PerRun<BadDisk>().cutShort = cut; }

std::error_code Kept() {
    static const KeptCategory category;
    return {1, category};
}

bool IsKept(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    return !folder.Error() && folder.Holds(file.filename().string());
}

// Never through a link below the data folder, which could lead to a file of the player's elsewhere.
std::error_code Delete(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path(), WriteFolder::Missing::Refuse);
    if (folder.Error())
        return folder.Error() == std::errc::no_such_file_or_directory ? std::error_code() : folder.Error();
    if (PerRun<BadDisk>().unremovableFile == file) return std::make_error_code(std::errc::operation_not_permitted);
    if (folder.Holds(file.filename().string())) return Kept();
    if (unlinkat(folder.Handle(), file.filename().c_str(), 0) != 0 && errno != ENOENT) return LastError();
    return {};
}

void FailRemovalsOf(std::optional<std::filesystem::path> file) { PerRun<BadDisk>().unremovableFile = std::move(file); }

// Only the program's own folder of drafts is looked into, by the rule that writes go by, never through a link: nothing
// else of the data folder, nor of any folder below it, is ever a leftover, whatever its name. A placeholder is removed
// before its note, so that a sweep cut short leaves the note to the next one.
void RemoveLeftovers(int folder) {
    std::error_code ignored;
    const Descriptor drafts(WriteFolder::OpenDrafts(folder, WriteFolder::Opening::IfThere, ignored));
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
        if (!WriteFolder::IsTemporaryName(entry->d_name, WriteFolder::kNoteEnd)) continue;
        if (const std::optional<std::filesystem::path> placeholder = ReadNote(drafts.value, entry->d_name)) {
            RemovePlaceholder(folder, *placeholder);
        }
        leftovers.emplace_back(entry->d_name);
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
