#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files. Nothing here throws.
namespace Files {

std::filesystem::path InDataFolder(const std::filesystem::path& relative);

// Every read below the data folder goes through its folder as a write does (see WriteFolder): through the data folder
// that the host holds, and never through a link, so that a read finds what this run wrote, however long the path, and
// never what was put at the path after the held folder was removed. A link at a file's name is no file. A file outside
// the data folder is taken as named.

// True for a plain file only.
bool Exists(const std::filesystem::path& file);

// What reading a whole file found. A file that is there but could not be read (a permission, an I/O error, something
// that is not a plain file, a size beyond its bound) is told apart from one that is not there, so that nobody mistakes
// it for empty content.
struct Reading {
    std::optional<std::string> content;  // The whole file, when it was read.
    std::error_code error;               // Why a file that is there could not be read.

    bool IsAbsent() const { return !content && !error; }
};
// A plain file, open for reading, or why it is not: it was not there (no error), or something else stands at its name,
// or it could not be opened. The descriptor is closed with the object.
class Opened {
public:
    Opened() = default;
    explicit Opened(int descriptor) : descriptor(descriptor) {}
    explicit Opened(std::error_code error) : error(error) {}
    ~Opened();
    Opened(Opened&& other) noexcept;
    Opened& operator=(Opened&& other) noexcept;

    int Descriptor() const { return descriptor; }
    const std::error_code& Error() const { return error; }
    bool IsAbsent() const { return descriptor < 0 && !error; }

private:
    int descriptor = -1;
    std::error_code error;
};
// Neither a named pipe nor a device is ever opened, so none can hang the read or set anything going.
Opened OpenToRead(const std::filesystem::path& file);

// Each kind of file has a bound that fits what it holds, in bytes. A larger file is not read at all, as any file may
// stand in a file's place and the program must still start: it gives the error "File too large". It opens the file as
// OpenToRead does.
Reading ReadWhole(const std::filesystem::path& file, std::size_t largest);
// The content, when the file was there and read whole.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t largest = 64 << 20);

// A file of the program's own, such as a resource, taken as named, links and all, wherever the data folder lies: one
// started with the data folder at a folder above its own still finds its resources.
std::optional<std::string> ReadProgramFile(const std::filesystem::path& file, std::size_t largest = 64 << 20);

// Makes every ReadWhole of that file in this run fail with an I/O error while the file is there, as on a bad disk,
// until it is called with nothing.
void FailReadsOf(std::optional<std::filesystem::path> file);

// The kinds of copy that a file is set aside as. Each kind keeps names of its own, so that making room for one never
// costs a copy of the other.
enum class AsideKind {
    Unreadable,  // Could not be read, or is far larger than its kind ever is: nothing is known of the content.
    Damaged,     // Was read, and holds nothing that can be taken.
    Converted,   // Was read, and what it held now lives in the file that took its place.
    Superseded,  // Was read, and a newer file was taken over it: kept, as it may hold what the player wants back.
    Foreign,     // Stood where the program keeps a folder of its own, and was not that folder.
};

// Unreadable for a file that could not be read, Damaged for one that was.
inline AsideKind KindOf(const Reading& reading) { return reading.error ? AsideKind::Unreadable : AsideKind::Damaged; }

// What became of a file that was to be set aside.
struct Aside {
    std::optional<std::filesystem::path> keptAs;  // Where it went, when it went.
    std::error_code error;                        // Why it could not go, when it did not.

    // To end a log line: "set aside as PATH", or "left where it is, as it could not be set aside: REASON".
    std::string Say() const;
};
// Of one file and kind: the oldest give way, and other names are never touched.
constexpr int kCopiesKept = 3;
// Moves a file out of the way, unread, under a name of its kind beside it that nothing uses yet, so that it is kept
// and never replaces anything. The names are NAME.unreadable, NAME.damaged, NAME.converted, NAME.superseded or
// NAME.foreign, then the same with -2, -3 and so on up to the top of 64 bits, the highest the newest. Only the newest
// kCopiesKept plain files of one file and kind are kept (of the foreign kind, every one), newest by that number, not by
// the time of the file, which a restore or a touch sets. A new copy takes the lowest number above them that nothing
// bears; where names stand up to the top of the range, the copies that are kept first move down to the lowest free
// numbers, in their order. A name beyond the range, or that is no number, is no copy's.
//
// A file that could not be set aside is kept as it stands for the rest of the run: every Write and Delete of it is
// refused with Kept() while that very file stands at its name (IsKept), so that nothing the game writes replaces what
// it may yet hold. Another file at the name, or none, is not kept.
Aside SetAside(const std::filesystem::path& file, AsideKind kind);
// SetAside(...).Say().
std::string SetAsideAndSay(const std::filesystem::path& file, AsideKind kind = AsideKind::Unreadable);

// What some file systems lack: a rename that refuses to replace (NFS, and FUSE mounts whose server lacks it), and
// hard links (FAT, and some FUSE mounts).
struct Lacking {
    bool noReplaceRename = false;
    bool hardLinks = false;
};
// Makes every SetAside of this run meet a file system that lacks what is named, until it is called with nothing.
void LackOnDisk(Lacking lacking);
// Makes every SetAside of that file in this run fail, as in a folder where nothing may be renamed, until it is called
// with nothing.
void FailSetAsidesOf(std::optional<std::filesystem::path> file);
// Makes every SetAside of this run that must take a copy's name with a placeholder stop there, as a kill would, until
// it is called with false: the placeholder stays, and the file where it was.
void CutSetAsidesShort(bool cut);

// What Write and Delete give for a file that is kept as it stands (see SetAside).
std::error_code Kept();
// Whether the file at the path is one that this run keeps as it stands.
bool IsKept(const std::filesystem::path& file);
// Gives the failure, if any. A file that is not there is no failure.
std::error_code Delete(const std::filesystem::path& file);

// Makes every Delete of that file in this run fail, as in a shared folder where the file is someone else's, until it is
// called with nothing.
void FailRemovalsOf(std::optional<std::filesystem::path> file);

// Removes what writes and set-asides that were cut short left in the data folder: the temporaries in the program's own
// folder for them (WriteFolder::kDrafts), and the placeholders that its notes there name, each only while it is still
// the empty file or folder of this user that a set-aside made. Nothing else is removed, whatever its name. The data
// folder is the one held open, and no link in it is followed. It needs no run, as it comes before anything else is
// written. Only a copy of the program that has the folder to itself may do this, as the temporaries of another copy's
// writes are still in use.
void RemoveLeftovers(int folder);

// Replaces the file in one step, creating its folders: whatever fails and whenever the power goes, the file holds its
// old content or the new. Returns the failure, if any.
[[nodiscard]] std::error_code Write(const std::filesystem::path& file, std::string_view content);

enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

// Makes that step of every Write of this run fail, as on a bad disk, until it is called with nothing.
void FailWritesAt(std::optional<WriteStep> step);

}  // namespace Files
