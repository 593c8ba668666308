#include "kit/save/LMF_SaveSystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/io/FileKind.h"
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

// Of the record of judged legacy files. Only one legacy file stands at its name at a time, so only the last few
// contents can come back there. An entry takes under 200 bytes, and the reader takes no more than these.
constexpr std::size_t kJudgementsKept = 16;
constexpr FileKind kJudgementsFile{.largest = kLargestJudgementsFile, .isJson = true};

// What the game made of one legacy file's content.
struct Judgement {
    std::string Legacy;      // The SHA-256 of its bytes, in hexadecimal.
    bool Converted = false;  // Else the save beside it won.
    // Of a conversion that may not have reached the save file: the SHA-256 of the save file that it is to replace, or
    // empty where none could be read. A later launch that finds that same save there converts the legacy file, as
    // the conversion never landed. One that finds any other save knows that it did, or that the player has put
    // another one there since: either way the legacy file must not write over it.
    std::optional<std::string> SaveBefore;

    JSON_MEMBERS(Legacy, Converted, SaveBefore)
    bool operator==(const Judgement&) const = default;
};

struct Judgements {
    std::vector<Judgement> Judged;  // Oldest first.

    JSON_MEMBERS(Judged)
};

// What this run knows of the two files beyond what they hold.
struct Standing {
    // The legacy file stays until its content is safe in the save file, and goes then.
    bool conversionAwaitsSave = false;
    // The SHA-256 of the legacy file whose conversion awaits the save.
    std::string converting;
    // Read with the first legacy file that holds a record, and kept for the run.
    std::optional<Judgements> judgements;
    // The file lacks a judgement of this run, and is written again after each save until it has them all.
    bool judgementsAwaitWrite = false;
};

std::string Digest(std::string_view bytes) { return fmt::format("{:02x}", fmt::join(Sha256(bytes), "")); }

bool IsDigest(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The oldest give way.
void KeepTheNewest(std::vector<Judgement>& judged) {
    if (judged.size() > kJudgementsKept) judged.erase(judged.begin(), judged.end() - kJudgementsKept);
}

// A judgement of another shape was not written by the game, and is dropped, so that what is written back stays
// within the bound.
Judgements ReadJudgements() {
    const std::filesystem::path file = GetJudgementsPath();
    const Files::Reading reading = Files::ReadWhole(file, kJudgementsFile.largest);
    if (reading.IsAbsent()) return {};
    if (std::optional<Judgements> read = reading.content ? Json::Read<Judgements>(*reading.content) : std::nullopt) {
        std::vector<Judgement>& judged = read->Judged;
        std::erase_if(judged, [](const Judgement& judgement) {
            const bool savedBefore = judgement.SaveBefore && !judgement.SaveBefore->empty();
            return !IsDigest(judgement.Legacy) || (judgement.SaveBefore && !judgement.Converted) ||
                   (savedBefore && !IsDigest(*judgement.SaveBefore));
        });
        KeepTheNewest(judged);
        return std::move(*read);
    }
    kKitLog.Error(
        "The record of judged legacy save files could not be read ({}), and was {}. A legacy save file beside the "
        "save is judged anew.",
        reading.error ? reading.error.message() : "it is damaged", Files::SetAsideAndSay(file, Files::KindOf(reading)));
    return {};
}

Judgements& Judged() {
    std::optional<Judgements>& judgements = PerRun<Standing>().judgements;
    if (!judgements) judgements = ReadJudgements();
    return *judgements;
}

Judgement* JudgementOf(const std::string& legacy) {
    std::vector<Judgement>& judged = Judged().Judged;
    const auto found = std::ranges::find(judged | std::views::reverse, legacy, &Judgement::Legacy);
    return found == judged.rend() ? nullptr : &*found;
}

void WriteJudgements() {
    Standing& standing = PerRun<Standing>();
    const std::error_code error = Files::Write(GetJudgementsPath(), kJudgementsFile, Json::Write(Judged()));
    // Told once while it fails, as each later save tries again.
    if (error && !std::exchange(standing.judgementsAwaitWrite, true)) {
        kKitLog.Error(
            "The record of judged legacy save files could not be written ({}). It is tried again after each save.",
            error.message());
    }
    if (!error) standing.judgementsAwaitWrite = false;
}

// Makes the judgement the newest, and writes the record when that changes it.
void Remember(Judgement judgement) {
    std::vector<Judgement>& judged = Judged().Judged;
    if (!judged.empty() && judged.back() == judgement && !PerRun<Standing>().judgementsAwaitWrite) return;
    std::erase_if(judged, [&](const Judgement& earlier) { return earlier.Legacy == judgement.Legacy; });
    judged.push_back(std::move(judgement));
    KeepTheNewest(judged);
    WriteJudgements();
}

// What a conversion's record names of the save file that stands.
std::string SaveStanding(const Files::Reading& save) { return save.content ? Digest(*save.content) : ""; }

// Turns JSON text into the file's bytes, and back. Empty for bytes that are no text.
std::string Scramble(std::string_view bytes) {
    return Wtf8::Encode(EncryptDecryptData(Wtf8::Decode(bytes).value_or(u"")));
}

// Its bytes are not the text that is read, so the writer checks the text that the reader will unscramble from them.
constexpr FileKind kSaveFile{.largest = kLargestFile, .isJson = true, .toBytes = Scramble, .toText = Scramble};

// Why a file that is there could not be taken as a record.
std::string Reason(const Files::Reading& reading) {
    return reading.error ? reading.error.message() : "it holds no save record";
}

// Through the folder that the game holds, as every read is.
std::optional<timespec> WrittenAt(const std::filesystem::path& file) {
    const Files::Opened opened = Files::OpenToRead(file);
    struct stat status {};
    if (opened.Descriptor() < 0 || fstat(opened.Descriptor(), &status) != 0) return std::nullopt;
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

// What a launch does with a legacy file that holds a record.
enum class Fate {
    Converts,   // Its content takes the live record's place.
    SaveWins,   // The save beside it is the newer: the legacy file is passed over.
    WasJudged,  // An earlier launch converted it, or passed it over: it never acts again.
};

// By what the game has recorded: a content that it judged never acts again, whatever is done to the files' times or to
// the folder. Only a content never seen before is judged by the times, as nothing else tells an older copy's new
// legacy file from one that the save has long replaced.
Fate Judge(const std::string& legacy, const Files::Reading& save, bool saveHoldsRecord) {
    if (Judgement* earlier = JudgementOf(legacy)) {
        if (!earlier->SaveBefore) return Fate::WasJudged;
        if (*earlier->SaveBefore == SaveStanding(save)) return Fate::Converts;
        // Another save stands there now, so the conversion landed, and the player may have played on since.
        Remember({.Legacy = legacy, .Converted = true});
        return Fate::WasJudged;
    }
    return !saveHoldsRecord || LegacyFileIsNewer() ? Fate::Converts : Fate::SaveWins;
}

// A judged legacy file that is still there goes under a name of its kind, as an earlier launch could not move it. It
// is never deleted then: a save put back from a backup, say, may not hold what it held.
void SetAsideTheJudged(const std::filesystem::path& legacy, const Judgement& judged) {
    const Files::Aside aside =
        Files::SetAside(legacy, judged.Converted ? Files::AsideKind::Converted : Files::AsideKind::Superseded);
    kKitLog.Info("Legacy save file {} was judged at an earlier launch, so it was not converted, and was {}.",
                 legacy.string(), aside.Say());
}

// The save file now holds the legacy file's content. The record says so before the legacy file goes, so that a kill
// between any two steps leaves a legacy file that does not act again.
void FinishTheConversion() {
    const std::filesystem::path legacy = GetLegacySavePath();
    const std::string converted = std::move(PerRun<Standing>().converting);
    Remember({.Legacy = converted, .Converted = true});
    // What an older copy of the game has written there since is judged at the next launch.
    if (Digest(Files::Read(legacy, kLargestLegacyFile).value_or("")) == converted) {
        if (const std::error_code failure = Files::Delete(legacy)) {
            const Files::Aside aside = Files::SetAside(legacy, Files::AsideKind::Converted);
            const std::string text =
                fmt::format("Legacy save file could not be removed after its conversion ({}), and was {}.",
                            failure.message(), aside.Say());
            if (aside.keptAs) {
                kKitLog.Warning("{}", text);
            } else if (PerRun<Standing>().judgementsAwaitWrite) {
                kKitLog.Error("{} Until the record of it is written, a later launch may convert it again.", text);
            } else {
                kKitLog.Error("{} The game's record of it keeps it from being converted again.", text);
            }
        }
    }
    kKitLog.Info("Legacy save file loaded and converted to new format.");
}

}  // namespace

void SaveProgress() {
    Standing& standing = PerRun<Standing>();
    if (Files::IsKept(GetSavePath())) return;
    // A file that its reader would not take is refused: it would be set aside at the next launch, and the player
    // would start over.
    if (const std::error_code error = Files::Write(GetSavePath(), kSaveFile, Json::Write(SaveData::Instance()))) {
        return kKitLog.Error("Failed to write the game save file: {}. The file keeps what it held.", error.message());
    }
    if (std::exchange(standing.conversionAwaitsSave, false)) {
        FinishTheConversion();
    } else if (standing.judgementsAwaitWrite) {
        WriteJudgements();
    }
}

void LoadProgress() {
    Standing& standing = PerRun<Standing>();
    // A reset loads again: a conversion that an earlier load began is judged anew, and never finished into the
    // defaults, so that the legacy file is not removed unsaved.
    standing.conversionAwaitsSave = false;
    SaveData& record = SaveData::Instance();
    const std::filesystem::path legacyPath = GetLegacySavePath(), savePath = GetSavePath();
    const Files::Reading legacy = Files::ReadWhole(legacyPath, kLargestLegacyFile);
    const Files::Reading save = Files::ReadWhole(savePath, kSaveFile.largest);

    SaveData converted = record, saved = record;
    const bool legacyReads = legacy.content && Json::ReadInto(*legacy.content, converted);
    // Its player entries may take more room in a save file than the reader of one takes.
    const std::error_code unsaveable =
        legacyReads ? Files::WhyRefused(kSaveFile, kSaveFile.Bytes(Json::Write(converted))) : std::error_code();
    const bool legacyHoldsRecord = legacyReads && !unsaveable;
    const bool saveHoldsRecord = save.content && Json::ReadInto(kSaveFile.Text(*save.content), saved);
    if (!legacy.IsAbsent() && !legacyHoldsRecord) {
        // A legacy file that is no record must not cost the player the save beside it.
        kKitLog.Error("Legacy save file could not be read ({}), so it was not converted and was {}.",
                      unsaveable ? "as a save file: " + unsaveable.message() : Reason(legacy),
                      Files::SetAsideAndSay(legacyPath, Files::KindOf(legacy)));
    }
    const std::string legacyDigest = legacyHoldsRecord ? Digest(*legacy.content) : "";
    const std::optional<Fate> fate =
        legacyHoldsRecord ? std::optional(Judge(legacyDigest, save, saveHoldsRecord)) : std::nullopt;
    if (fate == Fate::SaveWins) {
        // Recorded before it goes, so that it never acts again, even where it cannot go.
        Remember({.Legacy = legacyDigest, .Converted = false});
        kKitLog.Warning("Legacy save file {} was not converted, as the save file beside it is newer, and was {}.",
                        legacyPath.string(), Files::SetAsideAndSay(legacyPath, Files::AsideKind::Superseded));
    }
    if (fate == Fate::WasJudged) SetAsideTheJudged(legacyPath, *JudgementOf(legacyDigest));

    const bool converts = fate == Fate::Converts;
    if (saveHoldsRecord && !converts) {
        record = std::move(saved);
        return kKitLog.Info("Game save file successfully loaded from: {}", savePath.string());
    }
    if (save.content && !saveHoldsRecord) kKitLog.Error("Game save file is invalid or has been modified !");
    if (!save.IsAbsent() && !saveHoldsRecord) SetAsideTheSave(save);
    if (converts) {
        record = std::move(converted);
        standing.conversionAwaitsSave = true;
        standing.converting = legacyDigest;
        // Recorded before the save is written, with what the save file held: a later launch then knows whether the
        // conversion landed, as a save cut short after its rename may have, and the player may have played on. A run
        // that leaves the save file as it is writes nothing, so the legacy file stays as it was, unjudged.
        if (!Files::IsKept(GetSavePath())) {
            Remember(
                {.Legacy = legacyDigest, .Converted = true, .SaveBefore = saveHoldsRecord ? SaveStanding(save) : ""});
        }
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

std::filesystem::path GetJudgementsPath() { return Files::InDataFolder("JudgedLegacySaves.json"); }

}  // namespace LMF_SaveSystem
