#pragma once

#include <array>

#include "base/text/ws_string.h"
#include "css/record/packing.h"
#include "css/vocabulary/property_id.h"

// What properties.def and parts.def say about the way each value is stored and merged.

namespace cssengine {

// What a setter does. All but Unmarked and Discards mark the property as set, whatever the value.
enum class SetterRule : uint8_t {
    Plain,          // Stores the value.
    KeepsOld,       // Stores it unless it is unset (for a text: empty).
    Unmarked,       // Stores it, and leaves the set flag alone.
    AllSides,       // As KeepsOld, and stores it for the four sides too, without marking them.
    AlsoFontColor,  // Stores it, and sets font-color to the same.
    AddsBits,       // Adds its bits to those stored.
    Discards,       // Does nothing.
};

enum class MergeRule : uint8_t {
    Inherited,     // Copied by every merge.
    NotInherited,  // Copied by a merge of all properties.
    NotMerged,     // Stays with the record on which it was declared.
};

enum class Storage : uint8_t { None, Packed, Text };

enum class Part : uint16_t {
#define CSS_PART(Name, Owner, Type, initial, setter) Name,
#include "css/vocabulary/parts.def"
    End
};

inline constexpr size_t kFieldCount = kPropertyCount + static_cast<size_t>(Part::End);

constexpr Field FieldOf(CssPropertyId id) {
    return static_cast<Field>(id);
}

constexpr Field FieldOf(Part part) {
    return static_cast<Field>(kPropertyCount + static_cast<size_t>(part));
}

struct FieldTraits {
    CssPropertyId owner = CssPropertyId::Unknown;  // The property whose set flag stands for the field.
    SetterRule setter = SetterRule::Plain;
    MergeRule merge = MergeRule::NotMerged;
    Storage storage = Storage::None;
    PackedValue initial{};
    bool hasParts = false;
};

inline constexpr std::array<FieldTraits, kFieldCount> kFieldTraits = [] {
    // The initial values that the tables name.
    constexpr int Unset = -1;
    constexpr Quantity kNormalSpacing{units_type::Invalid, 1};

    std::array<FieldTraits, kFieldCount> traits{};
    const auto of = [&traits](auto id) -> FieldTraits& { return traits[static_cast<size_t>(FieldOf(id))]; };

#define CSS_STORAGE(Type) (std::is_same_v<Type, WStringView> ? Storage::Text : Storage::Packed)
#define CSS_PROPERTY(Name, text, setter, merge, parser) \
    of(CssPropertyId::Name) = {CssPropertyId::Name, SetterRule::setter, MergeRule::merge};
#define CSS_VALUE(Name, text, Type, initial, setter, merge, parser)                                          \
    of(CssPropertyId::Name) = {CssPropertyId::Name, SetterRule::setter, MergeRule::merge, CSS_STORAGE(Type), \
                               Pack(initial)};
#include "css/vocabulary/properties.def"
#define CSS_PART(Name, Owner, Type, initial, setter)                                                     \
    of(Part::Name) = {CssPropertyId::Owner, SetterRule::setter, MergeRule::NotMerged, CSS_STORAGE(Type), \
                      Pack(initial)};                                                                    \
    of(CssPropertyId::Owner).hasParts = true;
#include "css/vocabulary/parts.def"
#undef CSS_STORAGE
    return traits;
}();

constexpr const FieldTraits& TraitsOf(Field field) {
    return kFieldTraits[static_cast<size_t>(field)];
}

}  // namespace cssengine
