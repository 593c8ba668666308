#pragma once

#include "kit/gameplay/LevelData.h"

enum class Sequences { Sequential, Random };

struct Task {
    Ref<Object> TaskObject;  // Shown while the task is active.
    std::string TaskBrief;
};

// The sandbox mode's tasks and its clock.
struct SandboxData {
    Sequences TaskSequence = Sequences::Sequential;
    std::vector<Task> TaskData;
    // How long a day takes, in game time.
    float GameplayMinutes = 4;
    std::string GameTime;  // "14:30"
    Ref<Object> Sun;       // For the scene's own use.
    PlayerSpawn PrimaryPlayer;

    // The clock's own seconds: so far, and in each tick.
    double totalGameSeconds = 0, secondsPerSecond = 0;
    // Each is the whole of the time so far.
    double seconds = 0, minutes = 0, hours = 0, days = 0, months = 0, years = 0;
};
