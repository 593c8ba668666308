#pragma once

#include <filesystem>
#include <system_error>

// Keeps a folder to one copy of the program at a time: the first to ask holds it for as long as its lock lives, and
// every other copy is refused meanwhile. The kernel lets go of it when the holder ends, whether by a crash or a kill,
// so nothing is ever left over to clear by hand. The folder itself is locked, not a file in it, so there is no name for
// anyone to put a link or a pipe at.
class FolderLock {
public:
    // The folder is taken as named.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return !error; }
    bool IsHeldElsewhere() const { return error == std::errc::resource_unavailable_try_again; }
    // Why it is not held, if it is not: another copy's hold, or a failure, as on a file system without locks.
    const std::error_code& Error() const { return error; }

private:
    int handle = -1;
    std::error_code error;
};
