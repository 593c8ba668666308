#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The save file: the live SaveData's JSON, scrambled so that casual editing breaks it.
namespace LMF_SaveSystem {

// Of a legacy file: a record takes a few hundred bytes, and a few thousand player entries fit beside it. A larger file
// is no record, and is set aside unread.
constexpr std::size_t kLargestLegacyFile = 64 << 10;
// Of the record's JSON, in UTF-16 units. A legacy file converts into no more: the shortest player entry, "{}", is
// written {"isUnlocked":false}, seven times as long, and the other members take a few hundred bytes at most.
constexpr std::size_t kLargestRecordText = 8 * kLargestLegacyFile;
// Of a save file, as scrambling may take each unit of the text to three bytes. No larger one is written, so every save
// file that the game writes is one that it reads back; a larger file is set aside unread.
constexpr std::size_t kLargestFile = 3 * kLargestRecordText;
// Of the record of judged legacy files, which keeps the newest few. No larger one is written; a larger file is set
// aside unread, and the legacy file beside the save is judged anew.
constexpr std::size_t kLargestJudgementsFile = 4 << 10;

// A failure is logged, and leaves the previous file whole, as does a record that the reader of a save file would not
// take: one too large, or with more values than the reader takes. In a run that found a save file it could neither
// read nor set aside, nothing is written while that file stands at its name: it is left as it is.
void SaveProgress();
// A legacy file acts once, whatever is done to its time or to the folder. One whose content the game has not judged
// before converts when there is no readable save file, or when it is the newer, as after an older copy of the game
// has written it; otherwise the save wins. The judgement is recorded, by the content's SHA-256, before the legacy file
// goes, and a conversion also before its save is written, with the save file that it replaces, so that a later launch
// knows whether it landed. Converted, it is removed once its content is safe in the save file, or set aside as
// converted where it cannot be removed; passed over, it is set aside as superseded; where it can go neither way, it
// stays, and the record keeps it from acting again. A legacy file that holds no record, or one that no save file could
// hold, is set aside. A save file that cannot be read, or whose content is no record, is set aside, and the live record
// is written in its place, as it is when there is no file; where it cannot be set aside, it is left as it is, and the
// run plays on without saving.
void LoadProgress();
// Deletes the save file, but one that this run found unreadable and could not set aside.
void DeleteProgress();

// Its own inverse.
std::u16string EncryptDecryptData(std::u16string text);
// The scrambler key, which depends on the shared project id alone.
int GetIntegerValue();

std::filesystem::path GetSavePath();
std::filesystem::path GetLegacySavePath();
// The game's own record of the legacy files that it has judged.
std::filesystem::path GetJudgementsPath();

}  // namespace LMF_SaveSystem
