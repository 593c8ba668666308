#include "engine/io/FileDraft.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "engine/core/PerRun.h"

namespace {

using Files::WriteStep;

struct BadDisk {
    std::optional<WriteStep> failingStep;
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

}  // namespace

void Files::FailWritesAt(std::optional<WriteStep> step) { PerRun<BadDisk>().failingStep = step; }

void FileDraft::Attempt(WriteStep step, auto succeeds) {
    if (error) return;
    if (PerRun<BadDisk>().failingStep == step) {
        error = std::make_error_code(std::errc::io_error);
    } else if (!succeeds()) {
        error.assign(errno, std::generic_category());
    }
}

FileDraft::FileDraft(std::filesystem::path target, std::string_view suffix)
    : file(std::move(target)),
      folder(file.has_parent_path() ? file.parent_path() : "."),
      temporary(file.string().append(suffix)) {
    std::filesystem::create_directories(folder, error);
    Attempt(WriteStep::Create, [this] {
        descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        return descriptor >= 0;
    });
}

FileDraft::~FileDraft() {
    if (descriptor >= 0) close(descriptor);
    Files::Delete(temporary);
}

void FileDraft::Append(std::string_view bytes) {
    Attempt(WriteStep::Write, [&] { return WriteAll(descriptor, bytes); });
}

std::error_code FileDraft::Commit() {
    // The content must be on the disk before the name is, or a power cut could leave an empty file.
    Attempt(WriteStep::Sync, [this] { return fsync(descriptor) == 0; });
    Attempt(WriteStep::Close, [this] { return close(std::exchange(descriptor, -1)) == 0; });
    Attempt(WriteStep::Rename, [this] { return rename(temporary.c_str(), file.c_str()) == 0; });
    Attempt(WriteStep::SyncFolder, [this] { return SyncFolder(folder); });
    return error;
}
