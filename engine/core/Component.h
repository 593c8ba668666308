#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Collider;
class Object;

// A piece of behaviour on an object. Its public fields are its scene data. A template is copied with each component's
// own copy constructor, so keep other objects and components in Refs and owned run-time state in a Transient.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // True between OnEnable and OnDisable: enabled, on an active object of a scene.
    bool IsActiveAndEnabled() const { return running; }

    // A routine runs at once up to its first wait. It ends with StopAllRoutines, with its object's deactivation and
    // with the component; on an inactive object it does not start.
    Job StartRoutine(Routine routine);
    void StopAllRoutines();

    // Tasks and calls end only when killed or when the component is destroyed, so they may capture `this`.
    Job StartTask(Routine task);
    Job CallAfter(Delay delay, std::function<void()> call);
    // In game time.
    Job CallRepeatedly(double firstSeconds, double intervalSeconds, std::function<void()> call);

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), enabled(original.enabled) {}

    // Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first OnFrame.
    virtual void OnFirstFrame() {}
    // Overrides must not call these two: a component that leaves them alone is dropped from the frame's lists.
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnLateFrame() { wantsLateFrames = false; }
    // Also runs before destruction.
    virtual void OnDisable() {}
    // Only after OnCreate has run.
    virtual void OnDestroy() {}
    // When `other` begins to overlap a collider of this object, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class Object;
    friend class World;

    // Runs whichever of OnCreate, OnEnable and OnDisable is due.
    void CatchUp();

    Object* owner = nullptr;
    Component* (*copy)(const Component&) = nullptr;
    bool enabled = true;
    bool created = false, running = false, started = false;
    bool wantsFrames = true, wantsLateFrames = true, listed = false;
    bool hasRoutines = false;
};
