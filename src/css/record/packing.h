#pragma once

#include <bit>
#include <type_traits>

#include "css/record/sparse_fields.h"
#include "css/values/values.h"

// The typed values of a style record, to and from the one form in which it stores them.

namespace cssengine {

// Keywords, whole numbers and flags. -1 is their unset value.
template <class Type>
concept Scalar = std::is_enum_v<Type> || std::is_integral_v<Type>;

template <Scalar Type>
constexpr PackedValue Pack(Type value) {
    const auto number = static_cast<int32_t>(value);
    return number == -1 ? PackedValue{} : PackedValue{.kind = 0, .bits = static_cast<uint32_t>(number)};
}

template <Scalar Type>
constexpr void Unpack(PackedValue packed, Type& value) {
    value = static_cast<Type>(packed.IsUnset() ? -1 : static_cast<int32_t>(packed.bits));
}

template <class Kind>
constexpr PackedValue Pack(Measure<Kind> value) {
    return {static_cast<int8_t>(value.kind), static_cast<int8_t>(value.unit), std::bit_cast<uint32_t>(value.number)};
}

template <class Kind>
constexpr void Unpack(PackedValue packed, Measure<Kind>& value) {
    value = {static_cast<Kind>(packed.kind), static_cast<units_type>(packed.unit), std::bit_cast<float>(packed.bits)};
}

template <class Kind>
constexpr PackedValue Pack(Count<Kind> value) {
    return {.kind = static_cast<int8_t>(value.kind), .bits = static_cast<uint32_t>(value.value)};
}

template <class Kind>
constexpr void Unpack(PackedValue packed, Count<Kind>& value) {
    value = {static_cast<Kind>(packed.kind), static_cast<int32_t>(packed.bits)};
}

constexpr PackedValue Pack(Color value) {
    return {.kind = static_cast<int8_t>(value.kind), .bits = value.value};
}

constexpr void Unpack(PackedValue packed, Color& value) {
    value = {static_cast<CssColorKind>(packed.kind), packed.bits};
}

constexpr PackedValue Pack(Quantity value) {
    return {0, static_cast<int8_t>(value.unit), std::bit_cast<uint32_t>(value.number)};
}

constexpr void Unpack(PackedValue packed, Quantity& value) {
    value = {static_cast<units_type>(packed.unit), std::bit_cast<float>(packed.bits)};
}

}  // namespace cssengine
