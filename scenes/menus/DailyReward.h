#pragma once

namespace scenes {

// Adds the long-lived daily rewards, with their panels and their reminder's texts, to the scene that is being built,
// unless the run has them.
void BringDailyReward();

}  // namespace scenes
