#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EntityTable.h"
#include "engine/core/Object.h"

struct Scene {
    std::string name;
    std::vector<Object*> roots;  // Owned.
};

// Owns the run's objects and makes their callbacks. The game reaches it through Object and SceneManager.
class World {
public:
    // The scenes, the active one first.
    std::list<Scene> scenes{1};
    Scene kept, systemLayer;

    // Where new roots go.
    Scene& Destination() { return building ? *building : scenes.front(); }
    // Runs `build` with its roots going to `scene`, and then the callbacks of all that it has made.
    void Build(Scene& scene, const std::function<void()>& build);
    Object& CreateRoot(Scene& scene, std::string name, bool isTemplate);
    // The copy is in no tree yet.
    static Object& Copy(const Object& original);
    // Puts an object at the end of its parent's children or, without a parent, of the scene's roots.
    void Move(Object& object, Object* parent, Scene& scene, bool isTemplate);

    // Brings the object's tree in line with its active flags, with all the callbacks that this takes.
    void RefreshActivity(Object& object);
    void CatchUp(Component& component);
    void Enlist(Component& component);

    void DestroyLater(Object& object) { doomed.push_back(object); }
    void Destroy(std::vector<Object*> objects);
    // Leaves one empty scene.
    void UnloadScenes();

    // The frame's steps.
    void RunFirstFrames();
    void RunFrames();
    void RunLateFrames();
    void DestroyPending();

    void Close();

private:
    static void ReserveHandles(const Object& original, EntityTable::TreeCopy& handles);
    static Object& CopyTree(const Object& original, const EntityTable::TreeCopy& handles);
    static void Detach(Object& object);
    static void Adopt(Object& object, Scene& scene, bool isTemplate);
    static void SendLastCallbacks(Object& object);
    static void Release(Object& object);

    void UpdateActiveFlags(Object& object);
    void CatchUpChanged(std::size_t first);
    void Empty(Scene& scene);

    Scene* building = nullptr;
    bool closing = false;
    std::vector<Component*> changed;  // A stack: callbacks may switch further objects.
    std::vector<Ref<Component>> heldBack, newcomers, framed;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};
