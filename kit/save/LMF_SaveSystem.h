#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The save file: the live SaveData's JSON, scrambled so that casual editing breaks it.
namespace LMF_SaveSystem {

// Of either file. A record takes a few hundred bytes; a larger file is no save, and is set aside unread.
constexpr std::size_t kLargestFile = 64 << 10;
// Of the save files set aside for damage, one per launch that found one: the oldest gives way.
constexpr int kDamagedFilesKept = 3;

// A failure is logged, and leaves the previous file whole.
void SaveProgress();
// Converts a legacy file if there is one and no save file beside it; a legacy file that holds no record is set aside.
// A save file that cannot be read, or whose content is no record, is set aside, and the live record is written in its
// place, as it is when there is no file.
void LoadProgress();
void DeleteProgress();

// Its own inverse.
std::u16string EncryptDecryptData(std::u16string text);
// The scrambler key, which depends on the shared project id alone.
int GetIntegerValue();

std::filesystem::path GetSavePath();
std::filesystem::path GetLegacySavePath();

}  // namespace LMF_SaveSystem
