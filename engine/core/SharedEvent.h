#pragma once

#include <atomic>

#include "engine/core/Event.h"

namespace detail {

struct SharedList;
struct Hazard;

// The lists of an event that any thread may subscribe to and unsubscribe from, and raise. No change takes a lock:
// each builds a new list from the one it read and swaps it in by compare-and-exchange, and starts again from the list
// that it finds instead when another change got there first. A replaced list is freed once no raise or change on any
// thread still holds it.
//
// A subscriber with an owner must subscribe and be raised on the game's thread, which owns the entity table; changes
// therefore never tidy away the destroyed, and a raise on the game's thread that meets one does so afterwards.
class SharedLists {
public:
    constexpr SharedLists() = default;
    SharedLists(const SharedLists&) = delete;
    SharedLists& operator=(const SharedLists&) = delete;
    // Frees the list at once: nothing may walk it any longer.
    ~SharedLists();

    void Unsubscribe(Subscription subscription);
    void Clear();
    // Those that have been destroyed do not count.
    int SubscriberCount() const;

protected:
    Subscription Add(Entry entry);
    void RemoveLast(Handle owner, const Entry::MethodBytes& method);

    template <class Call>
    void ForEachAlive(Call call) const {
        Walk walk(*this);
        bool metTheDestroyed = false;
        for (const Entry& entry : walk.Entries()) {
            if (entry.IsAlive()) {
                call(entry);
            } else {
                metTheDestroyed = true;
            }
        }
        if (metTheDestroyed) walk.TidyAway();
    }

private:
    // Holds one list safe from being freed, for as long as it lives.
    class Walk {
    public:
        explicit Walk(const SharedLists& lists);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        std::span<const Entry> Entries() const;
        // Swaps in the list without the destroyed, unless it has been replaced meanwhile. Ends the hold.
        void TidyAway();

    private:
        void Release();

        const SharedLists& lists;
        Hazard* hazard;
        const SharedList* list;
    };

    // `change` gives the list that should follow the one it is shown, or nothing when it changes nothing.
    template <class Change>
    void Replace(Change change);

    // A raise may tidy it.
    mutable std::atomic<const SharedList*> current = nullptr;
};

}  // namespace detail

// An event of the Event kind, whose list any thread may change while others raise it.
template <class... Args>
using SharedEvent = detail::BasicEvent<detail::SharedLists, Args...>;
