#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Adds a scene to the running one in the background, and then destroys its own object.
class AdditiveSceneLoadHandler final : public Component {
public:
    std::string sceneName = "SampleScene";
    SceneEvent<> onSceneLoaded;

    // The first frame does this by itself; a further call loads the scene once more.
    void LoadSceneAsync() { StartRoutine(Load()); }

private:
    void OnFirstFrame() override { LoadSceneAsync(); }

    Routine Load();
};
