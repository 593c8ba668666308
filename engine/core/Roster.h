#pragma once

#include <algorithm>
#include <vector>

// The members of one kind, in the order in which they joined. One may join or leave during a walk, which then skips it.
template <class T>
class Roster {
public:
    void Add(T& member) { members.push_back(&member); }

    void Remove(T& member) {
        if (const auto found = std::find(members.begin(), members.end(), &member); found != members.end()) {
            *found = nullptr;
        }
        if (walks == 0) std::erase(members, nullptr);
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        ++walks;
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
        if (--walks == 0) std::erase(members, nullptr);
    }

    // The one that joined last; null when there is none.
    T* Newest() const {
        const auto found = std::find_if(members.rbegin(), members.rend(), [](const T* member) { return member; });
        return found == members.rend() ? nullptr : *found;
    }

private:
    std::vector<T*> members;
    int walks = 0;
};
