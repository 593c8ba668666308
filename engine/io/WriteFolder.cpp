#include "engine/io/WriteFolder.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/host/Host.h"

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int kAttempts = 100;
// Of the file's name in its temporary's, which must stay within the 255 bytes of a name.
constexpr std::size_t kLongestNamePart = 200;
// What CreateUnique puts after the file's name: a dot, eight hexadecimal digits, and this.
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kRandomDigits = 8;

std::error_code LastError() { return {errno, std::generic_category()}; }

// The part of the folder below the data folder, or nothing when it lies outside.
std::optional<std::filesystem::path> BelowDataFolder(const std::filesystem::path& folder) {
    const std::filesystem::path data = Host::Current().DataFolder().lexically_normal();
    const std::filesystem::path below = folder.lexically_normal().lexically_relative(data);
    if (below.empty() || *below.begin() == "..") return std::nullopt;
    return below;
}

// Opens one folder inside another, never through a link, making it first when that is asked.
int OpenInside(int parent, const std::filesystem::path& name, WriteFolder::Missing missing) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int child = openat(parent, name.c_str(), kFolderFlags | O_NOFOLLOW);
        if (child >= 0 || errno != ENOENT || missing == WriteFolder::Missing::Refuse) return child;
        // Another copy of the game may make it at the same moment.
        if (mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) return -1;
    }
    return -1;
}

// The data folder that the host holds, or when it holds none, the one at its path.
int OpenDataFolder(WriteFolder::Missing missing) {
    const Host& host = Host::Current();
    if (host.DataFolderHandle() >= 0) return fcntl(host.DataFolderHandle(), F_DUPFD_CLOEXEC, 0);
    if (missing == WriteFolder::Missing::Make) {
        std::error_code told = {};  // The open below tells the failure that matters.
        std::filesystem::create_directories(host.DataFolder(), told);
    }
    return open(host.DataFolder().c_str(), kFolderFlags);
}

}  // namespace

WriteFolder::WriteFolder(const std::filesystem::path& folder, Missing missing) {
    const std::filesystem::path named = folder.empty() ? "." : folder;
    const std::optional<std::filesystem::path> below = BelowDataFolder(named);
    inDataFolder = below.has_value();
    if (below) {
        handle = OpenDataFolder(missing);
    } else {
        if (missing == Missing::Make) {
            std::error_code told = {};
            std::filesystem::create_directories(named, told);
        }
        handle = open(named.c_str(), kFolderFlags);
    }
    if (handle < 0) {
        error = LastError();
        return;
    }
    // Only a writer needs it, and only a writer makes it.
    if (below && missing == Missing::Make) {
        drafts = OpenInside(handle, std::string(kDrafts), Missing::Make);
        if (drafts < 0) {
            error = LastError();
            return;
        }
    } else if (!below) {
        drafts = handle;
    }
    for (const std::filesystem::path& step : below.value_or("")) {
        if (step == "." || step.empty()) continue;
        const int next = OpenInside(handle, step, missing);
        // A link that is opened without following it gives "not a directory", which is the case itself.
        if (next < 0) error = LastError();
        close(std::exchange(handle, next));
        if (error) return;
    }
}

WriteFolder::~WriteFolder() {
    if (drafts >= 0 && drafts != handle) close(drafts);
    if (handle >= 0) close(handle);
}

int WriteFolder::CreateUnique(const std::string& name, std::string& made) const {
    if (drafts < 0) {
        errno = EBADF;
        return -1;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::uint32_t random = 0;
        if (getrandom(&random, sizeof random, 0) != sizeof random) return -1;
        made = fmt::format("{}.{:0{}x}{}", name.substr(0, kLongestNamePart), random, kRandomDigits, kTemporaryEnd);
        const int descriptor = openat(drafts, made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    errno = EEXIST;
    return -1;
}

// A rename puts the file in the place of whatever had the name, a link included, and never writes through it.
bool WriteFolder::Place(const std::string& made, const std::string& name) const {
    return renameat(drafts, made.c_str(), handle, name.c_str()) == 0;
}

void WriteFolder::Discard(const std::string& made) const { unlinkat(drafts, made.c_str(), 0); }

bool WriteFolder::IsTemporaryName(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) return false;
    name.remove_suffix(kTemporaryEnd.size());
    if (name.size() < kRandomDigits + 2) return false;
    const std::string_view digits = name.substr(name.size() - kRandomDigits);
    return name[name.size() - kRandomDigits - 1] == '.' &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}
