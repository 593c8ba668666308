/*
 * Writes a file under a temporary name and renames it to its target in Commit. Each step goes
 * through Attempt, which skips everything after the first error, so a caller can append freely and
 * look only at Commit's result. A draft that is never committed is discarded by the destructor.
 */
#include "engine/io/FileDraft.h"

#include <stdio.h>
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

}  // namespace

bool Files::WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, and an interrupted one is tried again.
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

void Files::FailWritesAt(std::optional<WriteStep> step) { PerRun<BadDisk>().failingStep = step; }

void FileDraft::Attempt(WriteStep step, auto succeeds) {
    if (error) return;
    if (PerRun<BadDisk>().failingStep == step) {
        error = std::make_error_code(std::errc::io_error);
    } else if (!succeeds()) {
        // The step's last failing call must leave its reason in errno.
        error.assign(errno, std::generic_category());
    }
}

FileDraft::FileDraft(const std::filesystem::path& target)
    : name(target.filename()), folder(target.parent_path()), error(folder.Error()) {
    Attempt(WriteStep::Create, [this] {
        descriptor = folder.CreateUnique(name, temporary);
        // Without a file of its own, the draft must leave nothing for the destructor to discard.
        if (descriptor < 0) temporary.clear();
        return descriptor >= 0;
    });
}

FileDraft::~FileDraft() {
    if (descriptor >= 0) close(descriptor);
    if (!temporary.empty()) folder.Discard(temporary);
}

void FileDraft::Append(std::string_view bytes) {
    Attempt(WriteStep::Write, [&] { return Files::WriteAll(descriptor, bytes); });
}

std::error_code FileDraft::Commit() {
    // The content must be on the disk before the name is, or a power cut could leave an empty file.
    Attempt(WriteStep::Sync, [this] { return fsync(descriptor) == 0; });
    // The descriptor is given up even if closing fails, so the destructor cannot close a number
    // that may be in use again.
    Attempt(WriteStep::Close, [this] { return close(std::exchange(descriptor, -1)) == 0; });
    // Looked at last, so that it is the file that the rename would replace.
    if (!error && folder.Holds(name)) error = Files::Kept();
    Attempt(WriteStep::Rename, [this] {
        const bool renamed = folder.Place(temporary, name);
        // The temporary name is gone after the rename, so there is nothing left to discard.
        if (renamed) temporary.clear();
        return renamed;
    });
    // Makes the rename itself last. An error here comes when the target has already been replaced.
    Attempt(WriteStep::SyncFolder, [this] { return fsync(folder.Handle()) == 0; });
    return error;
}
