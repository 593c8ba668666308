/*
 * Runs each lane as an endless routine, both drawing on one shared pool, which is filled before
 * they start.
 */
#include "game/ambience/CityAmbienceHandler.h"

#include "engine/animation/SplineAnimator.h"

namespace {

constexpr int kCarCount = 5;
constexpr double kLookSeconds = 1;
constexpr double kGapSeconds = 5;

}  // namespace

void CityAmbienceHandler::OnFirstFrame() {
    carPool->Init(kCarCount, Owner());
    StartRoutine(RunLane(splineContainer1));
    StartRoutine(RunSecondLane());
}

Routine CityAmbienceHandler::RunLane(Ref<Spline> lane) {
    while (carPool) {
        const Ref<Object> car = carPool->GetObject();
        // Without vehicles the lane ends for good.
        if (!car) co_return;
        car->SetPosition(Owner().Position());
        car->SetRotation(Owner().Rotation());
        const Ref<SplineAnimator> drive = car->Get<SplineAnimator>();
        drive->container = lane;
        drive->Play();

        while (drive && drive->IsPlaying()) co_await Seconds(kLookSeconds);
        // Either may have been destroyed during the wait. A drive of 7.5 s is noticed at about 8
        // s, and the next car leaves 5 s later.
        if (car && carPool) carPool->ReturnObject(*car);
        co_await Seconds(kGapSeconds);
    }
}

Routine CityAmbienceHandler::RunSecondLane() {
    co_await Seconds(kGapSeconds);
    co_await RunLane(splineContainer2);
}
