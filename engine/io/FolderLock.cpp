#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

// Closed on exec, so that a program started from the game, such as a browser, does not hold the lock on.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Another copy's hold gives EWOULDBLOCK, which is EAGAIN.
    if (handle < 0 || flock(handle, LOCK_EX | LOCK_NB) != 0) error.assign(errno, std::generic_category());
}

FolderLock::~FolderLock() {
    if (handle >= 0) close(handle);
}
