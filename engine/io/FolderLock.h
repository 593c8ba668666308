#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Keeps a folder to one copy of the program at a time: the first to ask holds it for as long as its lock lives, and
// every other copy is refused meanwhile. The kernel lets go of it when the holder ends, whether by a crash or a kill,
// so nothing is ever left over to clear by hand.
//
// Two locks are taken, and a copy is refused when either is held by another. The folder itself is locked where it can
// be, as nobody can take its name from under the holder. A network file system may refuse that, as it turns the lock
// into one on a range of bytes, which needs a file open for writing; and a mount that forwards locks to the folder
// below it may forward the locks of files only. So a file in the folder, kFile, is locked too, and every copy on that
// folder, on whichever mount, locks the same file. The file is never removed, so that no copy can lock one that another
// is about to replace; someone's link or pipe at its name is neither followed nor waited on.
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

    // Another program may put a new file at kFile's name, as a copy of the folder or a restore does, and a copy that
    // came then would lock that one. So the holder looks, and locks the new file in its place while the old is still
    // held. False when another copy has locked it first.
    bool Keep();

private:
    // Locks the file at kFile's name, and sets `file` to it.
    std::error_code LockFile();

    int folder = -1;
    int file = -1;
    std::error_code error;
};
