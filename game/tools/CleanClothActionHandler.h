#pragma once

#include "engine/render/Camera.h"
#include "game/tools/HandTool.h"

// The cloth, which wipes the nose of the guest who is aimed at.
class CleanClothActionHandler final : public HandTool {
public:
    static constexpr Vec3 kRestingAngles{-2.813f, 0, 0};

    CleanClothActionHandler() : HandTool({.offersUseAtOnce = false, .hidesExtras = true}) {}

    LayerMask layerToNotIgnore;
    float rayDistance = 5;

    void UseThis() override;
    void Throw() override;
    Ref<Object> GetObjectPlayerIsLookingAt() const { return ObjectInView(rayDistance); }

private:
    void OnEnable() override;
    Routine AimLoop();
    void PerformRaycast();
    Routine Dip();

    Ref<Camera> cam;
    // During the cooldown.
    bool _isCastNotAllowed = false;
};
