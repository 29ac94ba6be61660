/*
 * Lets a weak handle tell whether its target still exists without touching the target's memory. An
 * Entity takes a slot of a shared table when built and returns it when destructed, while RefBase
 * keeps the slot's number and generation and compares them on use.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

namespace varnock {
namespace {

struct Slot {
    std::uint32_t generation = 1;
    bool destroyed = false;
};

struct SlotTable {
    // Slot 0 belongs to nobody: an empty handle points at it with generation 0.
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> unused;
};

SlotTable& Table() {
    // Never freed, because entities held by other statics outlive any static of this file.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Entity::Entity() {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        slot_ = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    } else {
        slot_ = table.unused.back();
        table.unused.pop_back();
    }
}

Entity::~Entity() {
    SlotTable& table = Table();
    // Raising the generation outdates old handles before the slot is reused: one made at
    // generation 1 no longer matches 2.
    table.slots[slot_] = {.generation = table.slots[slot_].generation + 1};
    table.unused.push_back(slot_);
}

bool Entity::IsDestroyed() const {
    return Table().slots[slot_].destroyed;
}

void Entity::MarkDestroyed() {
    Table().slots[slot_].destroyed = true;
}

RefBase::RefBase(const Entity* target) {
    if (!target) return;
    slot_ = target->slot_;
    generation_ = Table().slots[slot_].generation;
}

RefBase::operator bool() const {
    const Slot& slot = Table().slots[slot_];
    return slot.generation == generation_ && !slot.destroyed;
}

void RefBase::Check() const {
    // A target only marked as destroyed still passes. An empty handle fails, since its generation
    // 0 never equals slot 0's 1.
    if (Table().slots[slot_].generation == generation_) return;
    throw std::logic_error(slot_ == 0 ? "an empty reference was used" : "a destroyed object was used");
}

}  // namespace varnock
