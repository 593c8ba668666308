#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SceneManager.h"
#include "shared/SingletonPersistent.h"

class Animator;

// Changes scenes behind a fade. Its fader is a copy of the template "TamselGames/FadeSystem/Fader (<orientation>)",
// whose animator has the triggers "FadeOut" and "FadeIn" and the float "Speed". Without one, scenes change at once.
class FadeSystem : public SingletonPersistent<FadeSystem> {
public:
    using onSceneLoaded = Event<>;

    // Of two requests in one fade the later wins. An empty name keeps the pending one.
    void LoadScene(std::string_view sceneName);
    // Lets a load whose activation is held back through, once the screen is covered.
    void LoadSceneAsync(std::shared_ptr<SceneLoad> scene);

    // Raised when the screen is covered, before the scene changes.
    onSceneLoaded OnSceneLoaded;

private:
    void OnCreate() override;
    void FadeOut();
    void Complete();

    Ref<Animator> fadeAnim;
    std::string SceneName;
    std::shared_ptr<SceneLoad> op;
};
