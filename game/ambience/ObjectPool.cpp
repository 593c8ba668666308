/*
 * Makes inactive cars up front and lends them out from the front of a queue, taking them back at
 * its end. If the queue runs dry, GetObject makes another car, which joins the queue once
 * returned.
 */
#include "game/ambience/ObjectPool.h"

#include "engine/animation/SplineAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/ambience/RefForObjects.h"

void ObjectPool::Init(int poolSize, const Object& placement) {
    pool.clear();
    const auto references = Resources::Load<RefForObjects>(RefForObjects::kResourcePath);
    if (!references || references->vehicles.empty()) {
        Log::Warning("The street stays empty: \"{}\" lists no vehicles", RefForObjects::kResourcePath);
        return;
    }
    for (int made = 0; made < poolSize; ++made) {
        // Kept so that GetObject can make more cars of the last kind drawn. If no vehicle was ever
        // drawn, it stays unset and GetObject returns an empty reference.
        lastTemplate = Random().Pick(references->vehicles);
        Object& car = Instantiate(*lastTemplate, placement.Position(), placement.Rotation());
        car.SetActive(false);
        pool.emplace_back(car);
    }
}

Ref<Object> ObjectPool::GetObject() {
    if (pool.empty()) return lastTemplate ? &Instantiate(*lastTemplate) : nullptr;
    const Ref<Object> car = pool.front();
    pool.erase(pool.begin());
    car->SetActive(true);
    return car;
}

void ObjectPool::ReturnObject(Object& car) {
    car.Get<SplineAnimator>()->Restart(false);
    car.SetActive(false);
    pool.emplace_back(car);
}
