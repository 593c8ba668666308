#include "engine/core/Event.h"

#include <algorithm>
#include <iterator>

namespace detail {
namespace {

using Entries = std::vector<Subscribers::Entry>;

// A new list without `leftOut`, and without the subscribers that have been destroyed.
std::shared_ptr<Entries> Without(const Entries* entries, const Subscribers::Entry* leftOut) {
    auto kept = std::make_shared<Entries>();
    if (entries) {
        std::ranges::copy_if(*entries, std::back_inserter(*kept),
                             [&](const Subscribers::Entry& entry) { return &entry != leftOut && entry.IsAlive(); });
    }
    return kept;
}

template <class Matches>
void RemoveLastMatch(std::shared_ptr<const Entries>& entries, Matches matches) {
    if (!entries) return;
    const auto found = std::find_if(entries->rbegin(), entries->rend(), matches);
    if (found != entries->rend()) entries = Without(entries.get(), &*found);
}

}  // namespace

Subscription Subscribers::Add(Entry entry) {
    static std::uint64_t lastId = 0;
    entry.id = Subscription{++lastId};
    const auto extended = Without(entries.get(), nullptr);
    entries = extended;
    return extended->emplace_back(std::move(entry)).id;
}

void Subscribers::Unsubscribe(Subscription subscription) {
    RemoveLastMatch(entries, [&](const Entry& entry) { return entry.id == subscription; });
}

void Subscribers::RemoveLast(Handle owner, const MethodBytes& method) {
    RemoveLastMatch(entries, [&](const Entry& entry) { return entry.owner == owner && entry.method == method; });
}

int Subscribers::SubscriberCount() const {
    return entries ? static_cast<int>(std::ranges::count_if(*entries, &Entry::IsAlive)) : 0;
}

}  // namespace detail
