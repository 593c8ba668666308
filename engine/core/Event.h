#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"

// Names one subscription of a function, for unsubscribing it.
enum class Subscription : std::uint64_t { None };

namespace detail {

// One subscription: a handler and what it is known by.
struct Entry {
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    Handle owner;  // No handle: the subscription has no owner.
    MethodBytes method{};
    Subscription id{};
    std::shared_ptr<void> handler;

    // Reads the entity table, which belongs to the game's thread.
    bool IsAlive() const { return owner == Handle() || Resolve(owner); }
};
using Entries = std::vector<Entry>;

template <class Method>
Entry::MethodBytes BytesOf(Method method) {
    static_assert(sizeof method == sizeof(Entry::MethodBytes));
    Entry::MethodBytes bytes;
    std::memcpy(bytes.data(), &method, sizeof method);
    return bytes;
}

// Unique in the process, whichever thread asks.
Subscription NewSubscription();

// The entries without the one at `leftOut` (if any), and without those whose owner is gone when asked to tidy.
Entries CopyOf(std::span<const Entry> entries, const Entry* leftOut, bool tidy);
const Entry* LastOf(std::span<const Entry> entries, Subscription subscription);
const Entry* LastOf(std::span<const Entry> entries, Handle owner, const Entry::MethodBytes& method);

// The lists of an event of the game's thread. Every change tidies away the subscribers that have been destroyed.
class LocalLists {
public:
    LocalLists() = default;
    LocalLists(const LocalLists&) {}
    LocalLists& operator=(const LocalLists&) = delete;

    void Unsubscribe(Subscription subscription);
    void Clear() { entries.reset(); }
    // Those that have been destroyed do not count.
    int SubscriberCount() const;

protected:
    Subscription Add(Entry entry);
    void RemoveLast(Handle owner, const Entry::MethodBytes& method);

    template <class Call>
    void ForEachAlive(Call call) const {
        const auto atStart = entries;
        if (!atStart) return;
        for (const Entry& entry : *atStart) {
            if (entry.IsAlive()) call(entry);
        }
    }

private:
    void Remove(const Entry* found);

    // Replaced and never changed, so a raise can hold on to the list that it began with.
    std::shared_ptr<const Entries> entries;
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

// What an event offers, over lists kept as `Lists` keeps them.
template <class Lists, class... Args>
class BasicEvent : public Lists {
public:
    using Handler = std::function<void(Args...)>;
    using Lists::Unsubscribe;

    // Subscribing a method twice has it called twice, and each Unsubscribe takes one away.
    template <std::derived_from<Entity> T, class Method, class Base>
    void Subscribe(T& owner, Method Base::*method) {
        Handler call = [&owner, method](Args... args) { detail::CallMethod(method, owner, args...); };
        this->Add({owner.GetHandle(), BytesOf(method), {}, std::make_shared<Handler>(std::move(call))});
    }
    template <class Method, class Base>
    void Unsubscribe(const Entity& owner, Method Base::*method) {
        this->RemoveLast(owner.GetHandle(), BytesOf(method));
    }

    // The handler may capture its owner's `this`: it is never called after the owner has been destroyed.
    Subscription Subscribe(const Entity& owner, Handler handler) {
        return this->Add({owner.GetHandle(), {}, {}, std::make_shared<Handler>(std::move(handler))});
    }
    Subscription Subscribe(Handler handler) {
        return this->Add({{}, {}, {}, std::make_shared<Handler>(std::move(handler))});
    }

    void Raise(Args... args) const {
        this->ForEachAlive([&](const Entry& entry) { (*static_cast<Handler*>(entry.handler.get()))(args...); });
    }
};

}  // namespace detail

// A list of handlers. A raise calls them in subscription order, over the list as it stood when the raise began, and
// skips those whose owner has been destroyed. A copy of an event has no subscribers. For the game's thread alone.
template <class... Args>
using Event = detail::BasicEvent<detail::LocalLists, Args...>;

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
