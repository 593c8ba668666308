#include "kit/save/LMF_SaveSystem.h"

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

// The legacy file stays until its content is safe in the save file, and goes then: while it is there, it is what a
// launch without a save file converts.
struct Conversion {
    bool awaitsSave = false;
};

// Turns JSON text into the file's bytes, and back. Empty for bytes that are no text.
std::string Scramble(std::string_view bytes) {
    return Wtf8::Encode(EncryptDecryptData(Wtf8::Decode(bytes).value_or(u"")));
}

// Why a file that is there could not be taken as a record.
std::string Reason(const Files::Reading& reading) {
    return reading.error ? reading.error.message() : "it holds no save record";
}

}  // namespace

void SaveProgress() {
    const std::string json = Json::Write(SaveData::Instance());
    if (const std::error_code error = Files::Write(GetSavePath(), Scramble(json))) {
        kKitLog.Error("Failed to write the game save file: {}", error.message());
    } else if (std::exchange(PerRun<Conversion>().awaitsSave, false)) {
        if (const std::error_code failure = Files::Delete(GetLegacySavePath())) {
            kKitLog.Error(
                "Legacy save file could not be removed after its conversion ({}). It stays, and is not "
                "converted again while the save file is there.",
                failure.message());
        }
        kKitLog.Info("Legacy save file loaded and converted to new format.");
    }
}

void LoadProgress() {
    SaveData& record = SaveData::Instance();
    const std::filesystem::path legacyPath = GetLegacySavePath(), savePath = GetSavePath();
    const Files::Reading legacy = Files::ReadWhole(legacyPath, kLargestFile);
    const Files::Reading save = Files::ReadWhole(savePath, kLargestFile);
    SaveData converted = record;
    if (legacy.content && Json::ReadInto(*legacy.content, converted)) {
        // Converted once only. A legacy file that stays after its conversion, as another user's does in a shared
        // folder, would otherwise undo the player's progress at every launch.
        if (save.IsAbsent()) {
            record = std::move(converted);
            PerRun<Conversion>().awaitsSave = true;
            return SaveProgress();
        }
        kKitLog.Warning("Legacy save file {} was not converted, as there is a save file beside it.",
                        legacyPath.string());
    } else if (!legacy.IsAbsent()) {
        // A legacy file that is no record must not cost the player the save beside it.
        kKitLog.Error("Legacy save file could not be read ({}), so it was not converted and was {}.", Reason(legacy),
                      Files::SetAsideAndSay(legacyPath));
    }

    if (save.content) {
        if (Json::ReadInto(Scramble(*save.content), record)) {
            return kKitLog.Info("Game save file successfully loaded from: {}", savePath.string());
        }
        kKitLog.Error("Game save file is invalid or has been modified !");
        // The player starts over all the same, but what the file held is kept, in case it can be mended.
        const std::string kept = Files::SetAsideAndSay(savePath, Files::AsideKind::Damaged);
        kKitLog.Error("Deleting current save file and resetting !");
        kKitLog.Info("The damaged save file was {}.", kept);
    } else if (save.error) {
        // Nothing is known of the content, so it is kept for another day.
        kKitLog.Error("Game save file could not be read ({}), and was {}. Starting again from the defaults.",
                      save.error.message(), Files::SetAsideAndSay(savePath));
    }
    SaveProgress();
}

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
