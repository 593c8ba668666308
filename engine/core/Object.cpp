/*
 * Carries out what an object does in the tree: making, finding, placing, copying and destroying.
 * Roots, reparenting, activity and destruction go through the run's one World, while local
 * transforms and the cached world matrix are kept here. A new local transform only marks the
 * object and its descendants as moved, and the matrix is rebuilt when next asked for. Searches
 * walk down from the roots that World lists.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

namespace {

// Counts down on the object itself, so that nothing is left waiting when the object goes sooner.
class Fuse : public Component {};

template <class Matches>
Object* FirstActive(std::span<Object* const> objects, const Matches& matches) {
    for (Object* object : objects) {
        // Being active needs active parents, so nothing below an inactive object can match and its
        // whole branch is skipped.
        if (!object->IsActive()) continue;
        if (matches(*object)) return object;
        if (Object* found = FirstActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

Object& CloneOf(const Object& original) {
    Object& copy = World::Copy(original);
    copy.name += "(Clone)";
    return copy;
}

}  // namespace

Object& Object::Create(std::string name, Vec3 position, Vec3 eulerDegrees) {
    World& world = PerRun<World>();
    Object& object = world.CreateRoot(world.Destination(), std::move(name), false);
    object.SetLocal({position, Euler(eulerDegrees)});
    return object;
}

Object& Object::CreateTemplate(std::string name) {
    World& world = PerRun<World>();
    return world.CreateRoot(world.Destination(), std::move(name), true);
}

Object& Object::CreateOnSystemLayer(std::string name) {
    World& world = PerRun<World>();
    return world.CreateRoot(world.systemLayer, std::move(name), false);
}

Object::~Object() {
    for (const Object* child : children) delete child;
    // The components themselves are freed after this body, with the vector that owns them, so
    // their table entries go before their memory does.
    for (const auto& component : components) EntityTable::Remove(*component);
    EntityTable::Remove(*this);
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Vec3 localEulerDegrees) {
    Object& child = *new Object(std::move(childName));
    EntityTable::Add(child);
    // Written directly, without SetLocal, because a new object already starts out marked as moved.
    child.local = {localPosition, Euler(localEulerDegrees)};
    PerRun<World>().Move(child, this, *scene, isTemplate);
    return child;
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    for (Object* child : children) {
        if (child->name == childName) return child;
        if (const Ref<Object> found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Object::SetParent(Ref<Object> newParent) {
    // An object counts as inside itself, so this also stops it from becoming its own parent. A
    // loop in the tree would send IsInside and WorldMatrix round without end.
    if (newParent && newParent->IsInside(*this)) Fatal(fmt::format("\"{}\" cannot be put inside itself", name));
    // A new parent decides the scene and whether this is a template; without one, the object keeps
    // its own of both.
    const Object& home = newParent ? *newParent : *this;
    PerRun<World>().Move(*this, newParent.TryGet(), *home.scene, home.isTemplate);
}

void Object::Attach(Component* component, Component* (*copy)(const Component&)) {
    components.emplace_back(component);
    EntityTable::Add(*component);
    component->owner = this;
    component->copy = copy;
    // Comes last, so that the component already has its owner, its table entry and its copier if
    // callbacks run now.
    PerRun<World>().CatchUp(*component);
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    PerRun<World>().RefreshActivity(*this);
}

void Object::SetLocal(const Transform& transform) {
    local = transform;
    MarkMoved();
}

void Object::MarkMoved() {
    // Below a marked object everything is marked already.
    if (std::exchange(moved, true)) return;
    for (Object* child : children) child->MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
    if (moved) {
        // Asking the parent first clears the marks above before this one. That keeps the rule
        // MarkMoved relies on when it stops early: nothing unmarked lies below a marked object.
        world = parent ? parent->WorldMatrix() * local.Matrix() : local.Matrix();
        moved = false;
        // Counts rebuilds, not calls to SetLocal: three changes between two reads add one.
        ++moveCount;
    }
    return world;
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * local.rotation : local.rotation; }

void Object::SetPosition(Vec3 position) {
    // Under a parent at (10, 0, 0) with scale 2 and no rotation, the world position (14, 0, 0)
    // becomes the local (2, 0, 0).
    SetLocalPosition(parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(position, 1)) : position);
}

void Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so Rotation's product of parent and
    // local gives back the rotation asked for.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

std::uint32_t Object::MoveCount() const {
    // A pending move is counted only when the matrix is rebuilt, so the count must be brought up
    // to date before it is returned.
    WorldMatrix();
    return moveCount;
}

void Object::Destroy() { PerRun<World>().DestroyLater(*this); }

void Object::DestroyAfter(double gameSeconds) {
    Add<Fuse>().CallAfter(Seconds(gameSeconds), [this] { Destroy(); });
}

void Object::DestroyNow() { PerRun<World>().Destroy({this}); }

void Object::KeepAcrossScenes() {
    World& all = PerRun<World>();
    // A child of a kept object still has to move, since it would otherwise go when its parent
    // does.
    if (parent || scene != &all.kept) all.Move(*this, nullptr, all.kept, isTemplate);
}

bool Object::IsOnSystemLayer() const { return scene == &PerRun<World>().systemLayer; }

void Object::NotifyTriggerEnter(Collider& other) {
    // Goes by index and rereads the size because a callback may add a component, and the growing
    // vector would invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->running) components[i]->OnTriggerEnter(other);
    }
}

Object& Instantiate(const Object& original) { return Instantiate(original, original.Position(), original.Rotation()); }

Object& Instantiate(const Object& original, Vec3 position, Quat rotation) {
    World& world = PerRun<World>();
    Object& copy = CloneOf(original);
    // Position and rotation are in the world but the scale is the original's local one, so scaling
    // by the original's parents is not carried over.
    copy.SetLocal({position, rotation, original.Local().scale});
    world.Move(copy, nullptr, world.Destination(), false);
    return copy;
}

Object& Instantiate(const Object& original, Object& parent) {
    // A destroyed parent yields an empty Ref while its memory is still readable. Passed on to
    // SetParent, that Ref would quietly make the copy a root.
    if (!Ref<Object>(parent)) Fatal(fmt::format("\"{}\" was given a child after its destruction", parent.name));
    Object& copy = CloneOf(original);
    copy.SetParent(parent);
    return copy;
}

void Assemble(const std::function<void()>& build) {
    World& world = PerRun<World>();
    world.Build(world.Destination(), build);
}

Ref<Object> FindObject(const std::function<bool(const Object&)>& matches) {
    const World& world = PerRun<World>();
    for (const Scene& scene : world.scenes) {
        if (Object* found = FirstActive(scene.roots, matches)) return found;
    }
    if (Object* found = FirstActive(world.kept.roots, matches)) return found;
    return FirstActive(world.systemLayer.roots, matches);
}

Ref<Object> FindNamed(std::string_view name) {
    return FindObject([&](const Object& object) { return object.name == name; });
}

Ref<Object> FindTagged(std::string_view tag) {
    return FindObject([&](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    FindObject([&](const Object& object) {
        if (object.tag == tag) found.push_back(const_cast<Object&>(object));
        // Never matching keeps the search going through every active object, so the result is
        // gathered in `found` and FindObject's own is ignored.
        return false;
    });
    return found;
}
