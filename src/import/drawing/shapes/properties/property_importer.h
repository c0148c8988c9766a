#pragma once

#include <span>

#include "import/drawing/shapes/extern_adaptor.h"
#include "import/drawing/shapes/properties/converters.h"
#include "import/drawing/shapes/shape_values.h"
#include "import/drawing/shapes/stream/prop_bag.h"
#include "ov/drawing_schema.h"

namespace pres::dgio {

// The shape that receives properties, with what it takes to give it some of them.
struct PropertyTarget {
    IKShape& shape;
    IKExternAdaptor& adaptor;
    int32_t groupKind;
};

struct PropertyRow {
    uint32_t attributeId;
    ShapePropertyId propertyId;
    Converter convert = VariantToInt;
};

// Imports one set of a shape's bag: entry by entry through a table, and through OnUnmapped what that lacks.
class _TPropImp {
public:
    _TPropImp(const PropertyTarget& target, std::span<const PropertyRow> rows) : target_(target), rows_(rows) {}
    virtual ~_TPropImp() = default;

    void Import(IIOPropBag& set) {
        ForEachEntry(set, [this](uint32_t id, const VARIANT* value) {
            const auto row = std::ranges::find(rows_, id, &PropertyRow::attributeId);
            if (row != rows_.end())
                SetShapeInt(target_.shape, row->propertyId, row->convert(value));
            else
                OnUnmapped(id, value);
        });
    }

    // Does nothing when the value holds no set.
    void ImportNested(const VARIANT* value) {
        if (const KComPtr<IIOPropBag> set = BagOf(value))
            Import(*set);
    }

protected:
    virtual void OnUnmapped(uint32_t /*attributeId*/, const VARIANT* /*value*/) {}

    const PropertyTarget target_;

private:
    std::span<const PropertyRow> rows_;
};

// An importer that is all table.
template <const auto& kRows>
class TableImporter final : public _TPropImp {
public:
    explicit TableImporter(const PropertyTarget& target) : _TPropImp(target, kRows) {}
};

template <class Importer>
void ImportWith(IIOPropBag& set, const PropertyTarget& target) {
    Importer(target).Import(set);
}

}  // namespace pres::dgio
