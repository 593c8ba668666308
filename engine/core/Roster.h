#pragma once

#include <algorithm>
#include <vector>

// The enabled components of one kind, in the order in which they joined. A component adds itself in OnEnable and
// removes itself in OnDisable; either may happen during a walk, which then skips the component.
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

private:
    std::vector<T*> members;
    int walks = 0;
};
