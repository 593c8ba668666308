#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/core/Transient.h"

// A tween that scene data sets up: it takes its object from its resting pose to another.
class TweenAnimation : public Component {
public:
    // Where to go, relative to the parent. What is left out stays as it is.
    std::optional<Vec3> position, eulerDegrees, scale;
    // A further turn about the object's own axes, which may be a full circle or more.
    Vec3 spinDegrees;
    float seconds = 1;
    Ease ease = Ease::Out;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    bool inRealTime = false;
    // Plays whenever the object is shown, and rewinds when it is hidden.
    bool playWhileShown = false;

    // Carries on after a pause; otherwise starts from the resting pose, which is the pose at the first Play.
    void Play();
    void Pause();
    // Stops, and puts the resting pose back.
    void Rewind();
    bool IsPlaying() const { return tween.IsRunning() && !paused; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Pose(float fraction);

    std::optional<Transform> rest;
    Transient<Tween> tween;
    bool paused = false;
};
