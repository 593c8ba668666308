#include "engine/core/SharedEvent.h"

#include <algorithm>
#include <optional>

// The lists are freed by hazard pointers. Whoever reads the slot to walk the list or to build from it first announces
// the list in a hazard record, then reads the slot again: if it still holds that list, any change that replaces it
// afterwards will see the record before it frees the list. Only the record's announcement and the slot's reads and
// compare-and-exchanges need the total order that sequential consistency gives; the rest pass data along.

namespace detail {

struct SharedList {
    Entries entries;
    // Links the lists that have been replaced and wait to be freed.
    mutable const SharedList* nextRetired = nullptr;
};

// A claim on one list. There is one for every walk or change in progress at once on all threads, nested raises
// included; a record is reused once given back, and never freed.
struct Hazard {
    std::atomic<const SharedList*> guarded = nullptr;
    std::atomic<bool> taken = false;
    Hazard* next = nullptr;
};

namespace {

std::atomic<Hazard*> hazards = nullptr;
std::atomic<const SharedList*> retired = nullptr;

Hazard& TakeHazard() {
    for (Hazard* hazard = hazards.load(std::memory_order_acquire); hazard; hazard = hazard->next) {
        if (!hazard->taken.load(std::memory_order_relaxed) &&
            !hazard->taken.exchange(true, std::memory_order_acquire)) {
            return *hazard;
        }
    }
    auto* hazard = new Hazard;
    hazard->taken.store(true, std::memory_order_relaxed);
    hazard->next = hazards.load(std::memory_order_relaxed);
    while (!hazards.compare_exchange_weak(hazard->next, hazard, std::memory_order_release, std::memory_order_relaxed)) {
    }
    return *hazard;
}

void GiveBack(Hazard& hazard) {
    hazard.guarded.store(nullptr, std::memory_order_release);
    hazard.taken.store(false, std::memory_order_release);
}

const SharedList* Guard(Hazard& hazard, const std::atomic<const SharedList*>& slot) {
    const SharedList* seen = slot.load();
    for (;;) {
        hazard.guarded.store(seen);
        const SharedList* now = slot.load();
        if (now == seen) return seen;
        seen = now;
    }
}

bool IsGuarded(const SharedList* list) {
    for (const Hazard* hazard = hazards.load(std::memory_order_acquire); hazard; hazard = hazard->next) {
        if (hazard->guarded.load() == list) return true;
    }
    return false;
}

void PushRetired(const SharedList* list) {
    list->nextRetired = retired.load(std::memory_order_relaxed);
    while (
        !retired.compare_exchange_weak(list->nextRetired, list, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

// Those that are still guarded wait for a later change.
void FreeRetired() {
    const SharedList* list = retired.exchange(nullptr, std::memory_order_acquire);
    while (list) {
        const SharedList* next = list->nextRetired;
        if (IsGuarded(list)) {
            PushRetired(list);
        } else {
            delete list;
        }
        list = next;
    }
}

// Call it after the slot no longer holds the list.
void Retire(const SharedList* list) {
    if (!list) return;
    PushRetired(list);
    FreeRetired();
}

// By the end of the process no thread walks a list any longer.
const struct FreeAtExit {
    ~FreeAtExit() { FreeRetired(); }
} freeAtExit;

// A hazard taken for as long as it lives.
class Hold {
public:
    Hold() : hazard(TakeHazard()) {}
    ~Hold() { GiveBack(hazard); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    const SharedList* Guard(const std::atomic<const SharedList*>& slot) { return detail::Guard(hazard, slot); }

private:
    Hazard& hazard;
};

std::span<const Entry> EntriesOf(const SharedList* list) {
    return list ? std::span<const Entry>(list->entries) : std::span<const Entry>();
}

// An emptied list is no list: the event has no handlers.
const SharedList* ListOf(Entries entries) { return entries.empty() ? nullptr : new SharedList{std::move(entries)}; }

}  // namespace

SharedLists::~SharedLists() { delete current.load(std::memory_order_relaxed); }

template <class Change>
void SharedLists::Replace(Change change) {
    const SharedList* replaced = nullptr;
    {
        Hold hold;
        const SharedList* seen = hold.Guard(current);
        for (;;) {
            std::optional<Entries> next = change(EntriesOf(seen));
            if (!next) return;
            const SharedList* replacement = ListOf(std::move(*next));
            if (current.compare_exchange_strong(seen, replacement)) break;
            // Another change came first: build again from what it left.
            delete replacement;
            seen = hold.Guard(current);
        }
        replaced = seen;
    }
    // Once the hold is given back, or it would keep the list until a later change.
    Retire(replaced);
}

Subscription SharedLists::Add(Entry entry) {
    const Subscription id = entry.id = NewSubscription();
    Replace([&](std::span<const Entry> entries) {
        Entries extended = CopyOf(entries, nullptr, false);
        extended.push_back(entry);
        return std::optional(std::move(extended));
    });
    return id;
}

void SharedLists::Unsubscribe(Subscription subscription) {
    Replace([&](std::span<const Entry> entries) -> std::optional<Entries> {
        const Entry* found = LastOf(entries, subscription);
        if (!found) return std::nullopt;
        return CopyOf(entries, found, false);
    });
}

void SharedLists::RemoveLast(Handle owner, const Entry::MethodBytes& method) {
    Replace([&](std::span<const Entry> entries) -> std::optional<Entries> {
        const Entry* found = LastOf(entries, owner, method);
        if (!found) return std::nullopt;
        return CopyOf(entries, found, false);
    });
}

void SharedLists::Clear() { Retire(current.exchange(nullptr)); }

int SharedLists::SubscriberCount() const {
    const Walk walk(*this);
    return static_cast<int>(std::ranges::count_if(walk.Entries(), &Entry::IsAlive));
}

SharedLists::Walk::Walk(const SharedLists& walked)
    : lists(walked), hazard(&TakeHazard()), list(detail::Guard(*hazard, walked.current)) {}

SharedLists::Walk::~Walk() { Release(); }

void SharedLists::Walk::Release() {
    if (hazard) GiveBack(*hazard);
    hazard = nullptr;
}

std::span<const Entry> SharedLists::Walk::Entries() const { return EntriesOf(list); }

void SharedLists::Walk::TidyAway() {
    const SharedList* tidied = ListOf(CopyOf(EntriesOf(list), nullptr, true));
    const SharedList* expected = list;
    // Not a store: a change made since the walk began must not be lost.
    if (lists.current.compare_exchange_strong(expected, tidied)) {
        Release();
        Retire(list);
    } else {
        delete tidied;
        Release();
    }
}

}  // namespace detail
