/*
 * Keeps an event's subscribers in lists that are never altered once published. Add and Remove
 * build a new list and replace the shared pointer, so whoever still holds the old list sees it
 * unchanged. Each rebuild also drops entries that are no longer alive.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace detail {
namespace {

template <class Matches>
const Entry* FindLast(std::span<const Entry> entries, Matches matches) {
    // Searches from the back, so of several equal subscriptions the latest is found.
    const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

Subscription NewSubscription() {
    static std::atomic<std::uint64_t> lastId = 0;
    // Ids start at 1. Relaxed order is enough, since the counter only has to give distinct numbers
    // and guards no other data.
    return Subscription{lastId.fetch_add(1, std::memory_order_relaxed) + 1};
}

Entries CopyOf(std::span<const Entry> entries, const Entry* leftOut, bool tidy) {
    Entries kept;
    kept.reserve(entries.size() + 1);
    // Compares addresses, so `leftOut` must point into `entries`, and an equal duplicate elsewhere
    // in the list is kept.
    std::ranges::copy_if(entries, std::back_inserter(kept),
                         [&](const Entry& entry) { return &entry != leftOut && (!tidy || entry.IsAlive()); });
    return kept;
}

const Entry* LastOf(std::span<const Entry> entries, Subscription subscription) {
    return FindLast(entries, [&](const Entry& entry) { return entry.id == subscription; });
}

const Entry* LastOf(std::span<const Entry> entries, Handle owner, const Entry::MethodBytes& method) {
    return FindLast(entries, [&](const Entry& entry) { return entry.owner == owner && entry.method == method; });
}

Subscription LocalLists::Add(Entry entry) {
    // The id is set and noted before the entry is moved away.
    const Subscription id = entry.id = NewSubscription();
    auto extended = CopyOf(entries ? std::span<const Entry>(*entries) : std::span<const Entry>(), nullptr, true);
    extended.push_back(std::move(entry));
    entries = std::make_shared<const Entries>(std::move(extended));
    return id;
}

void LocalLists::Remove(const Entry* found) {
    // `found` points into the current list, which lives until the finished copy replaces it.
    if (found) entries = std::make_shared<const Entries>(CopyOf(*entries, found, true));
}

void LocalLists::Unsubscribe(Subscription subscription) {
    if (entries) Remove(LastOf(*entries, subscription));
}

void LocalLists::RemoveLast(Handle owner, const Entry::MethodBytes& method) {
    if (entries) Remove(LastOf(*entries, owner, method));
}

int LocalLists::SubscriberCount() const {
    // Dead entries may linger until the next change, so the size of the list would count too many.
    return entries ? static_cast<int>(std::ranges::count_if(*entries, &Entry::IsAlive)) : 0;
}

}  // namespace detail
