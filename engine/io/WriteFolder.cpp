#include "engine/io/WriteFolder.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int kAttempts = 100;
// Of the file's name in its temporary's, which must stay within the 255 bytes of a name.
constexpr std::size_t kLongestNamePart = 200;
// What CreateUnique puts between the file's name and the end: a dot and eight hexadecimal digits.
constexpr std::size_t kRandomDigits = 8;

std::error_code LastError() { return {errno, std::generic_category()}; }

class DraftsCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "drafts"; }
    std::string message(int) const override {
        return fmt::format(
            "What stands at {} in the data folder is not the game's own folder for unfinished writes, and could not "
            "be set aside",
            WriteFolder::kDrafts);
    }
};

std::error_code NotOwnDrafts() {
    static const DraftsCategory category;
    return {1, category};
}

// What a failed set-aside left at its name, held open for the run, so that no other file can come to bear its device
// and number, as a file made after it has gone could.
struct Held {
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        for (const int file : files) close(file);
    }

    std::vector<int> files;
};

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
    below = BelowDataFolder(named);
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
        drafts = OpenDrafts(handle, Opening::Repaired, error);
        if (error) return;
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

// Never repaired, as a repair sets aside, and a set-aside comes here.
int WriteFolder::Drafts() {
    if (drafts >= 0 || !below) return drafts;
    const int data = OpenDataFolder(Missing::Refuse);
    if (data < 0) return -1;
    std::error_code ignored;
    drafts = OpenDrafts(data, Opening::MadeWhenMissing, ignored);
    close(data);
    return drafts;
}

int WriteFolder::OpenDrafts(int dataFolder, Opening opening, std::error_code& error) {
    const std::string name(kDrafts);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // What stands at the name, looked at as it is: a link is not followed, nor is anything opened for reading.
        const int found = openat(dataFolder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (found < 0) {
            if (errno != ENOENT || opening == Opening::IfThere) {
                error = LastError();
                return -1;
            }
            // Closed to others whatever the umask, which can only take more away.
            if (mkdirat(dataFolder, name.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
                error = LastError();
                return -1;
            }
            continue;
        }
        struct stat status {};
        const bool looked = fstat(found, &status) == 0;
        if (looked && S_ISDIR(status.st_mode) && status.st_uid == geteuid()) {
            // The very folder that was looked at, whatever has come to bear its name since.
            const int opened = openat(found, ".", kFolderFlags);
            if (opened < 0) error = LastError();
            close(found);
            if (opened < 0) return -1;
            if ((status.st_mode & 07777) != S_IRWXU && fchmod(opened, S_IRWXU) != 0) {
                error = LastError();
                close(opened);
                return -1;
            }
            return opened;
        }
        if (!looked) error = LastError();
        close(found);
        if (!looked) return -1;
        if (opening != Opening::Repaired) {
            error = NotOwnDrafts();
            return -1;
        }
        const Files::Aside aside = Files::SetAside(Host::Current().DataFolder() / kDrafts, Files::AsideKind::Foreign);
        if (!aside.keptAs) {
            error = NotOwnDrafts();
            return -1;
        }
        Log::Warning("What stood at {} was not the game's own folder for unfinished writes, and was {}.",
                     (Host::Current().DataFolder() / kDrafts).string(), aside.Say());
    }
    error = NotOwnDrafts();
    return -1;
}

int WriteFolder::CreateUnique(const std::string& name, std::string& made, std::string_view end) const {
    if (drafts < 0) {
        errno = EBADF;
        return -1;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::uint32_t random = 0;
        if (getrandom(&random, sizeof random, 0) != sizeof random) return -1;
        made = fmt::format("{}.{:0{}x}{}", name.substr(0, kLongestNamePart), random, kRandomDigits, end);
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

bool WriteFolder::IsTemporaryName(std::string_view name, std::string_view end) {
    if (!name.ends_with(end)) return false;
    name.remove_suffix(end.size());
    if (name.size() < kRandomDigits + 2) return false;
    const std::string_view digits = name.substr(name.size() - kRandomDigits);
    return name[name.size() - kRandomDigits - 1] == '.' &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Held open, so that the file keeps its number on the disk even once it has gone from the name.
void WriteFolder::Hold(const std::string& name) const {
    if (handle < 0 || Holds(name)) return;
    const int file = openat(handle, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (file >= 0) PerRun<Held>().files.push_back(file);
}

bool WriteFolder::Holds(const std::string& name) const {
    const std::vector<int>& files = PerRun<Held>().files;
    struct stat standing {};
    if (files.empty() || fstatat(handle, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0) return false;
    return std::ranges::any_of(files, [&](int file) {
        struct stat held {};
        return fstat(file, &held) == 0 && held.st_dev == standing.st_dev && held.st_ino == standing.st_ino;
    });
}
