#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

// Gives out the handles behind every Ref. It outlives runs, so a Ref from an earlier run tests as empty too.
class EntityTable {
public:
    static Handle Reserve();
    static void Bind(Entity& entity, Handle reserved);
    static void Add(Entity& entity) { Bind(entity, Reserve()); }
    // Empties every Ref to the entity. Harmless a second time.
    static void Remove(const Entity& entity);

    // While one lives, a copy of a Ref to one of its originals points at the handle reserved for that original's copy.
    class TreeCopy {
    public:
        TreeCopy();
        ~TreeCopy();
        TreeCopy(const TreeCopy&) = delete;
        TreeCopy& operator=(const TreeCopy&) = delete;

        void ReserveFor(const Entity& original) { copies[&original] = Reserve(); }
        Handle CopyOf(Handle original) const;

    private:
        std::unordered_map<const Entity*, Handle> copies;
    };
};
