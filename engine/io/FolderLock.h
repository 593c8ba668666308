#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Keeps a folder to one copy of the program at a time: the first to ask holds it for as long as its lock lives, and
// every other copy is refused meanwhile. The kernel lets go of it when the holder ends, whether by a crash or a kill,
// so nothing is ever left over to clear by hand. Where it can be, the folder itself is locked, not a file in it, so
// there is no name for anyone to put a link or a pipe at. A network file system may refuse that, as it turns the lock
// into one on a range of bytes, which needs a file open for writing: there a file in the folder, kFile, is locked in
// its place, and every copy on that folder meets the same refusal and locks the same file. The file is never removed,
// so that no copy can lock one that another is about to replace.
class FolderLock {
public:
    static constexpr std::string_view kFile = ".in-use.lock";

    // How the folder is to be held: FileOnly does at once what a network file system makes it do.
    enum class Way { FolderFirst, FileOnly };

    // The folder is taken as named.
    explicit FolderLock(const std::filesystem::path& folder, Way way = Way::FolderFirst);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return !error; }
    bool IsHeldElsewhere() const { return error == std::errc::resource_unavailable_try_again; }
    // Why it is not held, if it is not: another copy's hold, or a failure, as on a file system without locks.
    const std::error_code& Error() const { return error; }
    // The folder, open for as long as the lock lives, or -1 when it could not be opened.
    int Folder() const { return folder; }

private:
    int folder = -1;
    int file = -1;
    std::error_code error;
};
