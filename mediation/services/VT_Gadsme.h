#pragma once

#include <string>

#include "engine/core/Component.h"

class Camera;

namespace TamselGames::Vantorra {

class VT_GadsmeInteraction;

// Connects the in-world ad service, which starts when the game first hands over a camera.
class VT_Gadsme : public Component {
public:
    // Game seconds between repeated audio ads.
    float adDelay = 45;

    // Starts the service, or gives the started one another camera.
    void UpdateCamera(Ref<Camera> camera);
    // Without a camera it takes the scene's main one.
    void Initialize(Ref<Camera> camera);

    void ShowAudioAdSingle();
    // Until a scene other than the gameplay's becomes active.
    void ShowAudioContinuous();

private:
    void OnCreate() override;
    void OnSceneChanged(const std::string& scene);
    Routine RepeatAudioAds();

    bool continuousAudio = false;
    bool isInitialized = false;
    Ref<VT_GadsmeInteraction> _gadsmeInteraction;
};

}  // namespace TamselGames::Vantorra
