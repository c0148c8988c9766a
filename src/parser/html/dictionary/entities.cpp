#include "parser/html/dictionary/entities.h"

#include <array>
#include <cstdint>

namespace html {
namespace {

struct Entity {
    std::string_view name;
    char32_t code;
};

constexpr Entity kEntities[] = {
#define HTML_ENTITY(name, code) {name, code},
#include "parser/html/dictionary/entities.def"
#undef HTML_ENTITY
};

// A page may hold a reference in every cell, so the names are hashed rather than searched. The table is at most a
// quarter full, which keeps the runs of taken slots short.
constexpr size_t kSlotBits = 10;
constexpr size_t kSlotCount = size_t{1} << kSlotBits;
static_assert(std::size(kEntities) * 4 <= kSlotCount);

constexpr size_t SlotOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return (hash ^ hash >> kSlotBits) & (kSlotCount - 1);
}

constexpr int16_t kFreeSlot = -1;

// Each slot holds the index of an entity, or kFreeSlot.
constexpr std::array<int16_t, kSlotCount> kSlots = [] {
    std::array<int16_t, kSlotCount> slots{};
    slots.fill(kFreeSlot);
    for (size_t index = 0; index < std::size(kEntities); ++index) {
        size_t slot = SlotOf(kEntities[index].name);
        while (slots[slot] != kFreeSlot)
            slot = (slot + 1) & (kSlotCount - 1);
        slots[slot] = static_cast<int16_t>(index);
    }
    return slots;
}();

}  // namespace

char32_t LookupEntity(std::string_view name) {
    for (size_t slot = SlotOf(name); kSlots[slot] != kFreeSlot; slot = (slot + 1) & (kSlotCount - 1)) {
        const Entity& entity = kEntities[static_cast<size_t>(kSlots[slot])];
        if (entity.name == name)
            return entity.code;
    }
    return 0;
}

}  // namespace html
