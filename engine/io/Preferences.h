#pragma once

#include <string>
#include <string_view>

// Small values that outlast the run, kept in one file in the data folder. A file that is damaged or cannot be read is
// set aside, with an error line, and counts as empty; one that cannot be set aside either is left as it is, and no
// change of the run is written over it. Changes are written at the start of the next frame, or as the run ends. A
// value that would make the file more than its reader takes is not set, with an error line: the preferences keep what
// they held.
namespace Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

// A value of the other type counts as absent.
int GetInt(std::string_view key, int whenAbsent = 0);
std::string GetString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

// Writes the changes now, and tells whether they are on disk. A failure is logged.
bool Save();

}  // namespace Preferences
