#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

// Names one subscription of a function, for unsubscribing it.
enum class Subscription : std::uint64_t { None };

namespace detail {

// What an Event is without its argument types.
class Subscribers {
public:
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    struct Entry {
        Handle owner;  // No handle: the subscription has no owner.
        MethodBytes method{};
        Subscription id{};
        std::shared_ptr<void> handler;

        bool IsAlive() const { return owner == Handle() || Resolve(owner); }
    };

    Subscribers() = default;
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) = delete;

    void Unsubscribe(Subscription subscription);
    void Clear() { entries.reset(); }
    // Those that have been destroyed do not count.
    int SubscriberCount() const;

protected:
    template <class Method>
    static MethodBytes BytesOf(Method method) {
        static_assert(sizeof method == sizeof(MethodBytes));
        MethodBytes bytes;
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    Subscription Add(Entry entry);
    void RemoveLast(Handle owner, const MethodBytes& method);

    // Replaced and never changed, so a raise can hold on to the list that it began with.
    std::shared_ptr<const std::vector<Entry>> entries;
};

// A handler may leave out the event's arguments.
template <class Method, class Target, class... Args>
void CallMethod(Method method, Target& target, Args&&... args) {
    if constexpr (std::is_invocable_v<Method, Target&, Args...>) {
        (target.*method)(std::forward<Args>(args)...);
    } else {
        (target.*method)();
    }
}

}  // namespace detail

// A list of handlers. A raise calls them in subscription order, over the list as it stood when the raise began, and
// skips those whose owner has been destroyed. A copy of an event has no subscribers.
template <class... Args>
class Event : public detail::Subscribers {
public:
    using Handler = std::function<void(Args...)>;
    using Subscribers::Unsubscribe;

    // Subscribing a method twice has it called twice, and each Unsubscribe takes one away.
    template <std::derived_from<Entity> T, class Method, class Base>
    void Subscribe(T& owner, Method Base::*method) {
        Handler call = [&owner, method](Args... args) { detail::CallMethod(method, owner, args...); };
        Add({owner.GetHandle(), BytesOf(method), {}, std::make_shared<Handler>(std::move(call))});
    }
    template <class Method, class Base>
    void Unsubscribe(const Entity& owner, Method Base::*method) {
        RemoveLast(owner.GetHandle(), BytesOf(method));
    }

    // The handler may capture its owner's `this`: it is never called after the owner has been destroyed.
    Subscription Subscribe(const Entity& owner, Handler handler) {
        return Add({owner.GetHandle(), {}, {}, std::make_shared<Handler>(std::move(handler))});
    }
    Subscription Subscribe(Handler handler) { return Add({{}, {}, {}, std::make_shared<Handler>(std::move(handler))}); }

    void Raise(Args... args) const {
        const auto atStart = entries;
        if (!atStart) return;
        for (const Entry& entry : *atStart) {
            if (entry.IsAlive()) (*static_cast<Handler*>(entry.handler.get()))(args...);
        }
    }
};

// An event that scene data wires, such as a button's click. Wired listeners run first, are copied with their object
// and outlast RemoveAllListeners; listeners added at run time follow Event's rules.
template <class... Args>
class SceneEvent {
public:
    using Handler = std::function<void(Args...)>;

    // click.Wire(panel, &Object::SetActive, true). Skipped while the target is gone.
    template <std::derived_from<Entity> T, class Method, class Base, class... Bound>
    SceneEvent& Wire(T& target, Method Base::*method, Bound... bound) {
        return Wire([ref = Ref<T>(target), method, bound...]([[maybe_unused]] Args... args) {
            if (!ref) return;
            if constexpr (sizeof...(Bound) > 0) {
                (ref.TryGet()->*method)(bound...);
            } else {
                detail::CallMethod(method, *ref, args...);
            }
        });
    }
    // The handler must capture objects and components as Refs, so that a copy's handler acts on the copy.
    SceneEvent& Wire(Handler handler) {
        wired.push_back(std::move(handler));
        return *this;
    }

    // These take what Event's Subscribe and Unsubscribe take.
    template <class... Listener>
    auto AddListener(Listener&&... listener) {
        return added.Subscribe(std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    void RemoveListener(Listener&&... listener) {
        added.Unsubscribe(std::forward<Listener>(listener)...);
    }
    void RemoveAllListeners() { added.Clear(); }

    void Invoke(Args... args) const {
        for (const Handler& handler : wired) handler(args...);
        added.Raise(args...);
    }

private:
    std::list<Handler> wired;
    Event<Args...> added;
};
