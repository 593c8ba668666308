#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct Scene;

// A node of the one tree that holds the world and the interface: a name, a transform, components and children.
// Plain references to objects and components are good until the end of the frame; keep a Ref for longer.
class Object final : public Entity {
public:
    // A root of the scene that is being built, or else of the active scene.
    static Object& Create(std::string name, Vec3 position = {}, Vec3 eulerDegrees = {});
    // A root outside every scene: it gets no callbacks and no search finds it. It is destroyed with the scene in
    // which Create would have put it.
    static Object& CreateTemplate(std::string name);
    // A root of the system layer, which stands above the game, outlives scenes and runs while the game is suspended.
    static Object& CreateOnSystemLayer(std::string name);

    std::string name;
    std::string tag;
    int layer = kDefaultLayer;

    // The tree.
    Object& AddChild(std::string childName, Vec3 localPosition = {}, Vec3 localEulerDegrees = {});
    Ref<Object> Parent() const { return parent; }
    std::span<Object* const> Children() const { return children; }
    // Depth first among all descendants, active or not.
    Ref<Object> FindChild(std::string_view childName) const;
    bool IsInside(const Object& ancestor) const;
    // Keeps the local transform and becomes the last child. An empty parent makes it a root.
    void SetParent(Ref<Object> newParent);

    // Components. On an active object of a running scene, Add runs OnCreate and OnEnable at once; see Assemble.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args);
    // T may be a base class or an interface.
    template <class T>
    Ref<T> Get() const;
    // These two look at this object first, and at inactive objects too.
    template <class T>
    Ref<T> GetInChildren() const;
    template <class T>
    Ref<T> GetInParents() const;
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Activation.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    // Active itself, under active parents, in a scene.
    bool IsActive() const { return active; }

    // The transform, relative to the parent.
    const Transform& Local() const { return local; }
    void SetLocal(const Transform& transform);
    void SetLocalPosition(Vec3 position) { SetLocal({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocal({local.position, rotation, local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocal({local.position, local.rotation, scale}); }

    // The transform, in the world.
    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    // Changes whenever the world matrix has, so that a system can skip what has not moved.
    std::uint32_t MoveCount() const;

    // Lifetime. Destroy takes effect late in the frame, so it is safe from any callback.
    void Destroy();
    void DestroyAfter(double gameSeconds);
    // Runs the last callbacks and empties every Ref at once. The memory stays until late in the frame.
    void DestroyNow();
    // Makes this a root that survives scene changes.
    void KeepAcrossScenes();
    bool IsOnSystemLayer() const;

    // Called by the physics.
    void NotifyTriggerEnter(Collider& other);

    ~Object() override;

private:
    friend class Component;
    friend class World;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    void Attach(Component* component, Component* (*copy)(const Component&));
    void MarkMoved();

    Scene* scene = nullptr;
    Object* parent = nullptr;
    std::vector<Object*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;
    Transform local;
    mutable Mat4 world;
    mutable std::uint32_t moveCount = 0;
    mutable bool moved = true;
    bool activeSelf = true, active = false, isTemplate = false, dying = false;
};

// A deep copy, named "<name>(Clone)", in the active scene or under `parent`. It is whole before any callback runs.
Object& Instantiate(const Object& original);
Object& Instantiate(const Object& original, Vec3 position, Quat rotation);
Object& Instantiate(const Object& original, Object& parent);

// Holds back the callbacks of everything that `build` makes until it has returned, as when a scene is built.
void Assemble(const std::function<void()>& build);

// Searches of the active objects of all loaded scenes. They walk the whole tree: keep what they find.
Ref<Object> FindObject(const std::function<bool(const Object&)>& matches);
Ref<Object> FindNamed(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
    const Ref<Object> found = FindObject([](const Object& object) { return static_cast<bool>(object.Get<T>()); });
    return found ? found->Get<T>() : nullptr;
}

template <std::derived_from<Component> T, class... Args>
T& Object::Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        Attach(component,
               [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); });
    } else {
        Attach(component, nullptr);
    }
    return *component;
}

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> Object::GetInChildren() const {
    Ref<T> found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child)
        found = (*child)->GetInChildren<T>();
    return found;
}

template <class T>
Ref<T> Object::GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
}
