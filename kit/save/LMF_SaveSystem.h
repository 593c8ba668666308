#pragma once

#include <filesystem>
#include <string>

// The save file: the live SaveData's JSON, scrambled so that casual editing breaks it.
namespace LMF_SaveSystem {

// A failure is logged, and leaves the previous file whole.
void SaveProgress();
// Converts a legacy file if there is one; one that holds no record is set aside, and the save file read instead. A save
// file whose content is no record is deleted, one that cannot be read at all is set aside, and either way the live
// record is written in its place, as it is when there is no file.
void LoadProgress();
void DeleteProgress();

// Its own inverse.
std::u16string EncryptDecryptData(std::u16string text);
// The scrambler key, which depends on the shared project id alone.
int GetIntegerValue();

std::filesystem::path GetSavePath();
std::filesystem::path GetLegacySavePath();

}  // namespace LMF_SaveSystem
