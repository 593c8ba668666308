#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

class Entity;

// A slot of the entity table, and the generation that the slot had when the handle was made.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend bool operator==(Handle, Handle) = default;
};

namespace detail {

struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

// Slot 0 is always empty.
extern EntitySlot* entitySlots;
// True while Instantiate copies components; every Ref copied meanwhile goes through HandleInCopy.
extern bool copyingTree;
Handle HandleInCopy(Handle original);
[[noreturn]] void EmptyRefUsed(const std::type_info& type);

inline Entity* Resolve(Handle handle) {
    const EntitySlot& slot = entitySlots[handle.slot];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

}  // namespace detail

// What a Ref can point at: an object or a component. It has no handle until its constructor has returned.
class Entity {
public:
    virtual ~Entity() = default;
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    Entity() = default;
    Entity(const Entity&) {}

private:
    friend class EntityTable;
    Handle handle;
};

// A reference to an object, a component or an interface of a component. It tests as empty once its target has been
// destroyed, and using an empty one stops the program with a message. After any wait, test it before using it.
// When a tree is copied, every Ref into the original, wherever a component keeps it, points into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if (target) handle = dynamic_cast<const Entity&>(*target).GetHandle();
    }
    Ref(const Ref& other) : handle(detail::copyingTree ? detail::HandleInCopy(other.handle) : other.handle) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : handle(other.GetHandle()) {}
    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return detail::Resolve(handle) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = TryGet();
        if (!target) detail::EmptyRefUsed(typeid(T));
        return *target;
    }

    // Null when empty. The pointer is good until the end of the frame.
    T* TryGet() const {
        if constexpr (std::derived_from<T, Entity>) {
            return static_cast<T*>(detail::Resolve(handle));
        } else {
            return dynamic_cast<T*>(detail::Resolve(handle));
        }
    }
    Handle GetHandle() const { return handle; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return detail::Resolve(a.handle) == detail::Resolve(b.handle);
    }

private:
    Handle handle;
};
