#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace {

// Of locking the file at the name, should another program put a new one there each time.
constexpr int kAttempts = 16;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code HeldElsewhere() { return std::make_error_code(std::errc::resource_unavailable_try_again); }

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

// Every handle is closed on exec, so that a program started from the game, such as a browser, does not hold the lock
// on.
FolderLock::FolderLock(const std::filesystem::path& named, Way way)
    : folder(open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder < 0) {
        error = LastError();
        return;
    }
    // Another copy's hold gives EWOULDBLOCK, which is EAGAIN.
    const bool folderHeld = way == Way::FolderFirst && flock(folder, LOCK_EX | LOCK_NB) == 0;
    if (way == Way::FolderFirst && !folderHeld && errno == EWOULDBLOCK) {
        error = LastError();
        return;
    }
    // The file is locked as well, as a copy on a mount that forwards the locks of files, and not of folders, to the
    // folder below it locks nothing but the file. The folder's lock alone holds where the file cannot be locked.
    error = LockFile();
    if (error && error != std::errc::resource_unavailable_try_again && folderHeld) error.clear();
}

FolderLock::~FolderLock() {
    if (file >= 0) close(file);
    if (folder >= 0) close(folder);
}

bool FolderLock::Keep() {
    if (file < 0) return true;
    struct stat locked {};
    struct stat named {};
    if (fstat(file, &locked) == 0 && fstatat(folder, std::string(kFile).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(locked, named)) {
        return true;
    }
    // The old file stays locked until the new one is, so that no copy finds neither held.
    const int old = std::exchange(file, -1);
    const std::error_code failed = LockFile();
    if (failed) {
        file = old;
        return failed != std::errc::resource_unavailable_try_again;
    }
    close(old);
    return true;
}

// Not waiting, should someone have put a pipe at the name. The lock belongs to the open file itself, as a lock that
// belonged to the process would go with the closing of any other handle of the same file.
std::error_code FolderLock::LockFile() {
    std::error_code failed = std::make_error_code(std::errc::no_lock_available);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int opened = openat(folder, std::string(kFile).c_str(),
                                  O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        struct stat found {};
        struct stat named {};
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (opened < 0 || fstat(opened, &found) != 0) {
            failed = LastError();
        } else if (!S_ISREG(found.st_mode)) {
            failed = std::make_error_code(std::errc::no_lock_available);
        } else if (fcntl(opened, F_OFD_SETLK, &whole) != 0) {
            failed = errno == EACCES || errno == EAGAIN ? HeldElsewhere() : LastError();
        } else if (fstatat(folder, std::string(kFile).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                   SameFile(found, named)) {
            file = opened;
            return {};
        } else {
            // Every copy must lock the one file at the name: one that was put there since it was opened is locked
            // in its place.
            close(opened);
            continue;
        }
        if (opened >= 0) close(opened);
        return failed;
    }
    return failed;
}
