#pragma once

#include "tests/playtest/Playthrough.h"

// A playthrough that takes pictures. Each chapter gets a fresh one.
class Tour : public Playthrough {
public:
    // A quality level, when given, holds for every picture whatever the settings say.
    Tour(std::filesystem::path pictureFolder, glm::ivec2 screenSize, std::optional<int> quality);

    // Writes the screen as it is to <name>.png.
    void Picture(std::string_view name) const;

private:
    std::filesystem::path folder;
    std::optional<int> quality;
};

// The chapters, each in the source file of its name.
void MenusChapter(Tour& tour);
void ShiftChapter(Tour& tour);
void ToolsChapter(Tour& tour);
void ExtrasChapter(Tour& tour);
void KitChapter(Tour& tour);
void MediationChapter(Tour& tour);
