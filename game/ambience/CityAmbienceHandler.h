#pragma once

#include "engine/animation/Spline.h"
#include "game/ambience/ObjectPool.h"

// Sends cars down the street's two lanes, one at a time in each. They start at its own object's place.
class CityAmbienceHandler final : public Component {
public:
    Ref<Spline> splineContainer1, splineContainer2;
    Ref<ObjectPool> carPool;

private:
    void OnFirstFrame() override;

    Routine RunLane(Ref<Spline> lane);
    Routine RunSecondLane();
};
