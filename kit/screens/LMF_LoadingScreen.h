#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

class Image;

enum class LoadingTypes { Bar, Icon };

// Loads GameManager::NextSceneToLoad in the background, shows how far it has come, and lets it in behind a fade.
class LMF_LoadingScreen : public Component {
public:
    // Game seconds from the full bar to the fade.
    float DelayTime = 3;
    LoadingTypes LoadingType = LoadingTypes::Bar;
    Ref<Object> LoadingBar, LoadingIcon;
    // Needed for the icon too: its fill decides when the load counts as ready.
    Ref<Image> LoadingBarFill;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine Activate();

    std::shared_ptr<SceneLoad> Async;
    bool LevelLoadComplete = false;
    // Smoothed. Starting below 0 holds the bar empty for a moment.
    float progress = -1;
};
