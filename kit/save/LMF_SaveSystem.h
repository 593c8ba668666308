#pragma once

#include <filesystem>
#include <string>

// The save file: the live SaveData's JSON, scrambled so that casual editing breaks it.
namespace LMF_SaveSystem {

// A failure is logged, and leaves the previous file whole.
void SaveProgress();
// Converts a legacy file if there is one. A file that is missing or cannot be read is replaced by the live record.
void LoadProgress();
void DeleteProgress();

// Its own inverse.
std::u16string EncryptDecryptData(std::u16string text);
// The scrambler key, which depends on the shared project id alone.
int GetIntegerValue();

std::filesystem::path GetSavePath();
std::filesystem::path GetLegacySavePath();

}  // namespace LMF_SaveSystem
