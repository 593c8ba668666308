#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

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
    if (way == Way::FolderFirst && flock(folder, LOCK_EX | LOCK_NB) == 0) return;
    if (way == Way::FolderFirst && errno == EWOULDBLOCK) {
        error = LastError();
        return;
    }

    // Not waiting, should someone have put a pipe at the name. The lock belongs to the open file itself, as a lock that
    // belonged to the process would go with the closing of any other handle of the same file.
    file = openat(folder, std::string(kFile).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                  0600);
    struct stat opened {};
    if (file < 0 || fstat(file, &opened) != 0) {
        error = LastError();
        return;
    }
    if (!S_ISREG(opened.st_mode)) {
        error = std::make_error_code(std::errc::no_lock_available);
        return;
    }
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(file, F_OFD_SETLK, &whole) == 0) return;
    error = errno == EACCES ? std::make_error_code(std::errc::resource_unavailable_try_again) : LastError();
}

FolderLock::~FolderLock() {
    if (file >= 0) close(file);
    if (folder >= 0) close(folder);
}
