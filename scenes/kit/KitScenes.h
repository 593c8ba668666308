#pragma once

// The scenes that show the kit's own modes. The hotel game enters none of them.
namespace scenes {

inline constexpr char kLevelScene[] = "KitLevel", kSurvivalScene[] = "KitSurvival", kSandboxScene[] = "KitSandbox";

void RegisterKitScenes();

// Each in the source file of its name.
void BuildLevelSelection();
void BuildKitLevel();
void BuildKitSurvival();
void BuildKitSandbox();

}  // namespace scenes
