#pragma once

#include <string>
#include <vector>

std::vector<std::string> DefaultMaleNames();
std::vector<std::string> DefaultFemaleNames();
// The names in invalid passports.
std::vector<std::string> DefaultSuperheroNames();

// A guest's object bears the guest's name, with a "(Clone)" for each time it was copied.
std::string WithoutCloneMarks(std::string name);
std::string UpperCase(std::string text);
