// Setting a property of a host shape, by the class of its value.
#pragma once

#include "base/check.h"
#include "base/objects/shared_block.h"
#include "ov/shape.h"

// Goes through uint32_t so that a negative number is not sign-extended to pointer width: -1 is
// passed as 0xFFFFFFFF.
inline void SetShapeInt(IKShape& shape, ShapePropertyId id, int32_t value) {
    shape.SetProperty(id, static_cast<uint32_t>(value));
}

// Passes the rectangle's address, not a copy.
inline void SetShapeRect(IKShape& shape, ShapePropertyId id, const RECT& rect) {
    shape.SetProperty(id, reinterpret_cast<uintptr_t>(&rect));
}

// Adds no reference here; the caller keeps its own.
inline void SetShapeObject(IKShape& shape, ShapePropertyId id, IUnknown& object) {
    shape.SetProperty(id, reinterpret_cast<uintptr_t>(&object));
}

inline void SetShapeText(IKShape& shape, ShapePropertyId id, std::u16string_view text) {
    // The allocator takes a 32-bit length, which a longer text would overflow.
    CheckOrThrow(text.size() <= UINT32_MAX, E_OUTOFMEMORY);
    const SharedWString shared(AllocSharedWString(static_cast<uint32_t>(text.size()), text.data()));
    shape.SetProperty(id, reinterpret_cast<uintptr_t>(shared.get()));
}

// Sets nothing without a block.
inline void SetShapeBuffer(IKShape& shape, ShapePropertyId id, const void* sharedBlock) {
    if (sharedBlock)
        shape.SetProperty(id, reinterpret_cast<uintptr_t>(sharedBlock));
}

inline ov::ShapeKind KindOf(IKShape& shape) {
    // Remains the answer if GetKind writes nothing.
    ov::ShapeKind kind = ov::ShapeKind::None;
    shape.GetKind(&kind);
    return kind;
}
