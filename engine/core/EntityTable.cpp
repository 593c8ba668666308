/*
 * Keeps the table that turns a handle, a slot with a generation, into an entity. Reserve picks a
 * free slot, Bind fills it, and Remove empties it for reuse under a new generation, which old
 * handles do not match. A TreeCopy registers itself in globals while it lives, so that
 * HandleInCopy can reach it.
 */
#include "engine/core/EntityTable.h"

#include <cxxabi.h>

#include <vector>

#include "engine/core/Log.h"

namespace {

detail::EntitySlot emptySlot;
std::vector<detail::EntitySlot> slots;
std::vector<std::uint32_t> freeSlots;
const EntityTable::TreeCopy* treeCopy = nullptr;

}  // namespace

detail::EntitySlot* detail::entitySlots = &emptySlot;
bool detail::copyingTree = false;

Handle detail::HandleInCopy(Handle original) { return treeCopy->CopyOf(original); }

void detail::EmptyRefUsed(const std::type_info& type) {
    const char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    Fatal(fmt::format("an empty Ref<{}> was used: it was never set, or its target has been destroyed",
                      readable ? readable : type.name()));
}

Handle EntityTable::Reserve() {
    if (freeSlots.empty()) {
        // Slot 0 stays empty and is never given out: the first handle reserved gets slot 1.
        if (slots.empty()) slots.push_back(emptySlot);
        freeSlots.push_back(slots.size());
        slots.emplace_back();
        // Growing the vector may move it, so the shared pointer must be set again.
        detail::entitySlots = slots.data();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

void EntityTable::Bind(Entity& entity, Handle reserved) {
    entity.handle = reserved;
    slots[reserved.slot].entity = &entity;
}

void EntityTable::Remove(const Entity& entity) {
    // Without this, a second removal would put the slot on the free list twice, and two entities
    // could share it.
    if (!detail::Resolve(entity.handle)) return;
    slots[entity.handle.slot] = {nullptr, entity.handle.generation + 1};
    freeSlots.push_back(entity.handle.slot);
}

EntityTable::TreeCopy::TreeCopy() {
    treeCopy = this;
    detail::copyingTree = true;
}

EntityTable::TreeCopy::~TreeCopy() {
    treeCopy = nullptr;
    detail::copyingTree = false;
}

Handle EntityTable::TreeCopy::CopyOf(Handle original) const {
    const auto found = copies.find(detail::Resolve(original));
    // A target outside the copied tree keeps its own handle, so the copy refers to the same
    // entity.
    return found == copies.end() ? original : found->second;
}
