#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"

namespace Files {
namespace {

struct BadDisk {
    std::optional<WriteStep> failingStep;
};

// Owns an open file.
class Descriptor {
public:
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    bool Open(const std::filesystem::path& path, int flags) {
        number = open(path.c_str(), flags | O_CLOEXEC, 0600);
        return number >= 0;
    }
    bool Sync() const { return fsync(number) == 0; }
    bool Close() { return close(std::exchange(number, -1)) == 0; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

    bool ReadAll(std::string& bytes) const {
        std::array<char, 1 << 16> block;
        while (const ssize_t count = read(number, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(block.data(), count);
        }
        return true;
    }

private:
    int number = -1;
};

bool May(WriteStep step) {
    if (PerRun<BadDisk>().failingStep != step) return true;
    errno = EIO;
    return false;
}

}  // namespace

std::filesystem::path InDataFolder(const std::filesystem::path& relative) {
    return Host::Current().DataFolder() / relative;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const std::filesystem::path& file) {
    Descriptor source;
    std::string content;
    if (!Exists(file) || !source.Open(file, O_RDONLY) || !source.ReadAll(content)) return std::nullopt;
    return content;
}

void Delete(const std::filesystem::path& file) { unlink(file.c_str()); }

std::error_code Write(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    Descriptor output, parent;
    bool done = May(WriteStep::Create) && output.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    done = done && May(WriteStep::Write) && output.WriteAll(content);
    // The content must be on the disk before the name is, or a power cut could leave an empty file.
    done = done && May(WriteStep::Sync) && output.Sync();
    done = done && May(WriteStep::Close) && output.Close();
    done = done && May(WriteStep::Rename) && rename(temporary.c_str(), file.c_str()) == 0;
    done = done && May(WriteStep::SyncFolder) && parent.Open(folder, O_RDONLY | O_DIRECTORY) && parent.Sync();
    if (done) return {};

    error.assign(errno, std::generic_category());
    Delete(temporary);
    return error;
}

void FailWritesAt(std::optional<WriteStep> step) { PerRun<BadDisk>().failingStep = step; }

}  // namespace Files
