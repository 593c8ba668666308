/*
 * Owns the trees of objects and carries them through creation, activation, frames and destruction.
 * A change of tree or flags first settles the active flags, collecting the components concerned,
 * and only then lets callbacks run. Components wait among the newcomers for their first frame, and
 * those that want frames then move to the framed list. Destruction sends the last callbacks,
 * removes the handles and parks the memory in the graveyard, so raw pointers stay usable while
 * callbacks are still on the stack.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"

// Any callback may add, move or destroy objects. So lists are walked by index, and memory is freed in one place only.

void World::Build(Scene& scene, const std::function<void()>& build) {
    // Builds may nest: the outer scene is put back afterwards, and only the outermost build goes
    // on to run the callbacks held back.
    Scene* const outer = std::exchange(building, &scene);
    build();
    building = outer;
    if (building) return;
    // The list is emptied before the walk, since a callback may start a build that fills it again.
    for (const Ref<Component>& component : std::exchange(heldBack, {})) {
        if (component) component->CatchUp();
    }
}

Object& World::CreateRoot(Scene& scene, std::string name, bool isTemplate) {
    Object& object = *new Object(std::move(name));
    EntityTable::Add(object);
    Move(object, nullptr, scene, isTemplate);
    return object;
}

// Two passes over the tree: the handle of every copy is reserved before the first object is made,
// and CopyTree then binds each copy to its own.
Object& World::Copy(const Object& original) {
    EntityTable::TreeCopy handles;
    ReserveHandles(original, handles);
    return CopyTree(original, handles);
}

void World::ReserveHandles(const Object& original, EntityTable::TreeCopy& handles) {
    if (!Ref<const Object>(original)) Fatal(fmt::format("\"{}\" was copied after its destruction", original.name));
    handles.ReserveFor(original);
    for (const auto& component : original.components) handles.ReserveFor(*component);
    for (const Object* child : original.children) ReserveHandles(*child, handles);
}

Object& World::CopyTree(const Object& original, const EntityTable::TreeCopy& handles) {
    Object& copy = *new Object(original.name);
    EntityTable::Bind(copy, handles.CopyOf(original.GetHandle()));
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.local = original.local;
    copy.activeSelf = original.activeSelf;
    for (const auto& source : original.components) {
        if (!source->copy) Fatal(fmt::format("\"{}\" has a component that cannot be copied", original.name));
        Component& component = *copy.components.emplace_back(source->copy(*source));
        EntityTable::Bind(component, handles.CopyOf(source->GetHandle()));
        component.owner = &copy;
        component.copy = source->copy;
    }
    for (const Object* child : original.children)
        copy.children.emplace_back(&CopyTree(*child, handles))->parent = &copy;
    return copy;
}

void World::Move(Object& object, Object* parent, Scene& scene, bool isTemplate) {
    if (object.dying) return;
    Detach(object);
    object.parent = parent;
    (parent ? parent->children : scene.roots).push_back(&object);
    // What is made during the shutdown never comes to life.
    Adopt(object, scene, isTemplate || (closing && !object.scene));
    object.MarkMoved();
    RefreshActivity(object);
}

void World::Detach(Object& object) {
    // An object without a scene is new or freshly copied and stands in no list yet.
    if (object.scene) std::erase(object.parent ? object.parent->children : object.scene->roots, &object);
    object.parent = nullptr;
}

void World::Adopt(Object& object, Scene& scene, bool isTemplate) {
    object.scene = &scene;
    object.isTemplate = isTemplate;
    for (Object* child : object.children) Adopt(*child, scene, isTemplate);
}

void World::RefreshActivity(Object& object) {
    // Callbacks further up the stack may still be walking the lower entries, so this call works
    // only on those it adds from here on.
    const std::size_t first = changed.size();
    UpdateActiveFlags(object);
    CatchUpChanged(first);
}

void World::UpdateActiveFlags(Object& object) {
    const bool active =
        object.activeSelf && !object.isTemplate && !object.dying && (!object.parent || object.parent->active);
    // Descendants depend on this object only through its active flag, so an unchanged flag ends
    // the descent. Switching on a child of an inactive parent thus changes nothing below it.
    if (object.active == active) return;
    object.active = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (Object* child : object.children) UpdateActiveFlags(*child);
}

void World::CatchUpChanged(std::size_t first) {
    // Routines of everything switched off stop before the first callback runs, so no callback
    // finds half of the tree still at work.
    for (std::size_t i = first; i < changed.size(); ++i) {
        if (!changed[i]->owner->active) changed[i]->StopAllRoutines();
    }
    for (std::size_t i = first; i < changed.size(); ++i) CatchUp(*changed[i]);
    changed.resize(first);
}

void World::CatchUp(Component& component) {
    if (building && !component.created) {
        // An inactive component is not queued, as it has no creation callbacks due.
        if (component.owner->active) heldBack.push_back(component);
    } else {
        component.CatchUp();
    }
}

// Called again once the component has started, which moves it on from the newcomers. The listed
// flag keeps it from entering the framed list twice.
void World::Enlist(Component& component) {
    if (!component.started) {
        newcomers.push_back(component);
    } else if (!component.listed && (component.wantsFrames || component.wantsLateFrames)) {
        component.listed = true;
        framed.push_back(component);
    }
}

// The vector is taken by value because Empty passes a scene's own roots, which Detach shortens
// during the loop.
void World::Destroy(std::vector<Object*> objects) {
    std::erase_if(objects, [](const Object* object) { return object->dying || !Ref<const Object>(object); });
    // All of them are disabled before the first is destroyed, and every Ref holds until the last has been.
    const std::size_t first = changed.size();
    for (Object* object : objects) {
        // Marked first, so that the flags come out inactive whatever activeSelf says, and Move
        // leaves the object where it is.
        object->dying = true;
        UpdateActiveFlags(*object);
    }
    CatchUpChanged(first);
    for (Object* object : objects) SendLastCallbacks(*object);
    for (Object* object : objects) {
        Release(*object);
        Detach(*object);
        graveyard.emplace_back(object);
    }
}

void World::SendLastCallbacks(Object& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // Its OnDisable is still due when it is destroyed from within the callbacks of a switch.
        component.CatchUp();
        // Clearing the flag first limits OnDestroy to one call, and a component that was never
        // created gets none.
        if (std::exchange(component.created, false)) component.OnDestroy();
    }
    // Walks a snapshot, since a callback may add or move children.
    for (Object* child : std::vector(object.children)) SendLastCallbacks(*child);
}

void World::Release(Object& object) {
    for (const auto& component : object.components) {
        if (component->hasRoutines) PerRun<Scheduler>().KillAll(component.get(), Scheduler::Kind::Task);
        EntityTable::Remove(*component);
    }
    for (Object* child : object.children) Release(*child);
    EntityTable::Remove(object);
}

void World::Empty(Scene& scene) {
    // The last callbacks may leave new objects behind.
    while (!scene.roots.empty()) Destroy(scene.roots);
}

void World::UnloadScenes() {
    std::vector<Object*> roots;
    for (const Scene& scene : scenes) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    // The roots of all scenes go in one call, so last callbacks can still reach objects in another
    // scene.
    Destroy(std::move(roots));
    for (Scene& scene : scenes) Empty(scene);
    graveyard.clear();
    scenes.resize(1);
}

void World::RunFirstFrames() {
    // The size is read anew each time, so a component enlisted by another's OnFirstFrame can have
    // its own first frame in the same pass.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].TryGet();
        if (!component || !component->running || component->started || !Application::GetsFrames(*component)) continue;
        // Set before Enlist, which would otherwise queue it as a newcomer again.
        component->started = true;
        Enlist(*component);
        component->OnFirstFrame();
    }
    std::erase_if(newcomers, [](const Ref<Component>& left) { return !left || left->started || !left->running; });
}

void World::RunFrames() {
    std::erase_if(framed, [](const Ref<Component>& component) {
        if (!component) return true;
        component->listed = component->running && (component->wantsFrames || component->wantsLateFrames);
        return !component->listed;
    });
    // The count is fixed at the start: with 5 entries, a sixth added by a callback is not called
    // in this walk.
    for (std::size_t i = 0, count = framed.size(); i < count; ++i) {
        Component* component = framed[i].TryGet();
        if (component && component->running && Application::GetsFrames(*component)) component->OnFrame();
    }
}

void World::RunLateFrames() {
    for (std::size_t i = 0, count = framed.size(); i < count; ++i) {
        Component* component = framed[i].TryGet();
        if (component && component->running && Application::GetsFrames(*component)) component->OnLateFrame();
    }
}

void World::DestroyPending() {
    // Objects doomed by the callbacks of this loop are destroyed in it too. One doomed twice is
    // skipped the second time, as its Ref is empty by then.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i]) Destroy({doomed[i].TryGet()});
    }
    doomed.clear();
    graveyard.clear();
}

void World::Close() {
    closing = true;
    const auto holdsObjects = [](const Scene& scene) { return !scene.roots.empty(); };
    // Last callbacks in the kept scene or the system layer may make new roots in the front scene,
    // hence another round.
    do {
        UnloadScenes();
        Empty(kept);
        Empty(systemLayer);
    } while (holdsObjects(scenes.front()) || holdsObjects(kept));
    PerRun<Scheduler>().KillAll(nullptr, Scheduler::Kind::Task);
    graveyard.clear();
}
