#include "kit/save/LMF_SaveSystem.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Sha256.h"
#include "kit/save/SaveData.h"
#include "kit/save/Wtf8.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;

namespace LMF_SaveSystem {
namespace {

// Changing either makes every existing save file unreadable.
constexpr int kProjectIdMask = 0x5B;
constexpr int kNumberWithoutProject = 730'219'467;

// What this run knows of the two files beyond what they hold.
struct Standing {
    // The legacy file stays until its content is safe in the save file, and goes then.
    bool conversionAwaitsSave = false;
};

// Turns JSON text into the file's bytes, and back. Empty for bytes that are no text.
std::string Scramble(std::string_view bytes) {
    return Wtf8::Encode(EncryptDecryptData(Wtf8::Decode(bytes).value_or(u"")));
}

// Why a file that is there could not be taken as a record.
std::string Reason(const Files::Reading& reading) {
    return reading.error ? reading.error.message() : "it holds no save record";
}

std::optional<timespec> WrittenAt(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtim;
}

bool Later(const timespec& one, const timespec& other) {
    return one.tv_sec != other.tv_sec ? one.tv_sec > other.tv_sec : one.tv_nsec > other.tv_nsec;
}

// Equal times are not newer, as a file system with coarse times gives two files written in one second.
bool LegacyFileIsNewer() {
    const std::optional<timespec> legacy = WrittenAt(GetLegacySavePath()), save = WrittenAt(GetSavePath());
    return legacy && save && Later(*legacy, *save);
}

// A legacy file that stays beside the save, as one that could not be removed does, must never look newer than it, or
// the next launch would convert it again and undo the player's progress. So the save takes the legacy file's time
// when that is later than the clock, as after a clock has been put back. The save itself, not a link in its place.
void KeepTheSaveNewest() {
    const std::optional<timespec> legacy = WrittenAt(GetLegacySavePath());
    if (!legacy || !LegacyFileIsNewer()) return;
    const timespec times[] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, *legacy};
    if (utimensat(AT_FDCWD, GetSavePath().c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        kKitLog.Error(
            "The game save file could not be dated after the legacy save file beside it ({}), which may "
            "then be converted again at the next launch.",
            std::error_code(errno, std::generic_category()).message());
    }
}

// Why the next launch would not read back a save file of the record, if it would not.
std::optional<std::string> WhyNotReadBack(const std::string& json, std::size_t fileBytes) {
    if (fileBytes > kLargestFile) {
        return fmt::format("it would take {} bytes, more than the {} that a save file may hold", fileBytes,
                           kLargestFile);
    }
    // The reader also bounds the number of values, so that a short text cannot take much memory.
    if (SaveData readBack; !Json::ReadInto(json, readBack)) return "it would hold more than the reader takes";
    return std::nullopt;
}

std::optional<std::string> WhyNotReadBack(const SaveData& record) {
    const std::string json = Json::Write(record);
    return WhyNotReadBack(json, Scramble(json).size());
}

// Sets a save file aside that could not be taken as a record, and tells the player what became of it.
void SetAsideTheSave(const Files::Reading& save) {
    const Files::Aside aside = Files::SetAside(GetSavePath(), Files::KindOf(save));
    if (save.error) {
        // Nothing is known of the content, so it is kept for another day.
        kKitLog.Error("Game save file could not be read ({}), and was {}. Starting again from the defaults.",
                      save.error.message(), aside.Say());
    } else if (aside.keptAs) {
        // The player starts over all the same, but what the file held is kept, in case it can be mended.
        kKitLog.Error("Deleting current save file and resetting !");
        kKitLog.Info("The damaged save file was {}.", aside.Say());
    } else {
        kKitLog.Error("The damaged save file was {}. Starting again from the defaults.", aside.Say());
    }
    // A save file that could be neither read nor set aside is kept as it stands for the run, by the file layer: what
    // it holds may yet be mended.
    if (aside.keptAs || !Files::IsKept(GetSavePath())) return;
    kKitLog.Error("Nothing is saved in this run, so that the save file at {} is not written over.",
                  GetSavePath().string());
}

}  // namespace

void SaveProgress() {
    Standing& standing = PerRun<Standing>();
    if (Files::IsKept(GetSavePath())) return;
    const std::string json = Json::Write(SaveData::Instance()), file = Scramble(json);
    // Such a file would be set aside at the next launch, and the player would start over.
    if (const std::optional<std::string> reason = WhyNotReadBack(json, file.size())) {
        return kKitLog.Error("Failed to write the game save file: {}. The file keeps what it held.", *reason);
    }
    if (const std::error_code error = Files::Write(GetSavePath(), file)) {
        return kKitLog.Error("Failed to write the game save file: {}", error.message());
    }
    if (std::exchange(standing.conversionAwaitsSave, false)) {
        if (const std::error_code failure = Files::Delete(GetLegacySavePath())) {
            kKitLog.Error(
                "Legacy save file could not be removed after its conversion ({}). It stays, and is converted again "
                "only if it is written anew.",
                failure.message());
        }
        kKitLog.Info("Legacy save file loaded and converted to new format.");
    }
    KeepTheSaveNewest();
}

void LoadProgress() {
    SaveData& record = SaveData::Instance();
    const std::filesystem::path legacyPath = GetLegacySavePath(), savePath = GetSavePath();
    const Files::Reading legacy = Files::ReadWhole(legacyPath, kLargestLegacyFile);
    const Files::Reading save = Files::ReadWhole(savePath, kLargestFile);

    SaveData converted = record, saved = record;
    const bool legacyReads = legacy.content && Json::ReadInto(*legacy.content, converted);
    // Its player entries may take more room in a save file than the reader of one takes.
    const std::optional<std::string> unsaveable = legacyReads ? WhyNotReadBack(converted) : std::nullopt;
    const bool legacyHoldsRecord = legacyReads && !unsaveable;
    const bool saveHoldsRecord = save.content && Json::ReadInto(Scramble(*save.content), saved);
    if (!legacy.IsAbsent() && !legacyHoldsRecord) {
        // A legacy file that is no record must not cost the player the save beside it.
        kKitLog.Error("Legacy save file could not be read ({}), so it was not converted and was {}.",
                      unsaveable ? "as a save file, " + *unsaveable : Reason(legacy),
                      Files::SetAsideAndSay(legacyPath, Files::KindOf(legacy)));
    }
    // Converted once only: a legacy file that stays after its conversion, as another user's does in a shared folder,
    // is older than every save written since.
    const bool converts = legacyHoldsRecord && (!saveHoldsRecord || LegacyFileIsNewer());
    if (legacyHoldsRecord && !converts) {
        kKitLog.Warning("Legacy save file {} was not converted, as the save file beside it is newer.",
                        legacyPath.string());
    }

    if (saveHoldsRecord && !converts) {
        record = std::move(saved);
        return kKitLog.Info("Game save file successfully loaded from: {}", savePath.string());
    }
    if (save.content && !saveHoldsRecord) kKitLog.Error("Game save file is invalid or has been modified !");
    if (!save.IsAbsent() && !saveHoldsRecord) SetAsideTheSave(save);
    if (converts) {
        record = std::move(converted);
        PerRun<Standing>().conversionAwaitsSave = true;
    }
    SaveProgress();
}

// A save file that the run keeps as it stands is not deleted either.
void DeleteProgress() { Files::Delete(GetSavePath()); }

std::u16string EncryptDecryptData(std::u16string text) {
    const auto key = static_cast<char16_t>(GetIntegerValue());
    for (char16_t& unit : text) unit ^= key;
    return text;
}

int GetIntegerValue() {
    const int id = SharedUtils::ProjectID();
    const auto digest =
        Sha256(std::to_string(id == SharedUtils::kNoProject ? kNumberWithoutProject : id ^ kProjectIdMask));
    const std::int64_t littleEndian = digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24;
    return static_cast<int>(std::abs(littleEndian) & 0x7FFF'FFFF);
}

std::filesystem::path GetSavePath() { return Files::InDataFolder("SaveData.sav"); }

std::filesystem::path GetLegacySavePath() { return Files::InDataFolder("SavedGame.json"); }

}  // namespace LMF_SaveSystem
