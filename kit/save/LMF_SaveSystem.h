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

// A failure is logged, and leaves the previous file whole, as does a record too large for a save file. In a run that
// found a save file it could neither read nor set aside, nothing is written while that file stands at its name: it is
// left as it is.
void SaveProgress();
// Converts a legacy file when there is no readable save file, or when the legacy file is the newer, as after an older
// copy of the game has written it. A legacy file that holds no record, or one that no save file could hold, is set
// aside. A save file that cannot be read, or whose content is no record, is set aside, and the live record is written
// in its place, as it is when there is no file; where it cannot be set aside, it is left as it is, and the run plays on
// without saving.
void LoadProgress();
// Deletes the save file, but one that this run found unreadable and could not set aside.
void DeleteProgress();

// Its own inverse.
std::u16string EncryptDecryptData(std::u16string text);
// The scrambler key, which depends on the shared project id alone.
int GetIntegerValue();

std::filesystem::path GetSavePath();
std::filesystem::path GetLegacySavePath();

}  // namespace LMF_SaveSystem
