#pragma once

#include "import/drawing/shapes/properties/property_importer.h"
#include "import/drawing/shapes/stream/data_keeper.h"

namespace pres::dgio {

// The start of the buffer ShapePropertyId::InkPoints. The points follow as pairs of x and y, then an empty pair.
struct InkStrokeHeader {
    uint32_t strokeCount = 1;
    int32_t antiAliased = 0;  // these two are -1 for true
    int32_t fitToCurve = 0;
    int32_t transparency = 0;
    int32_t penTip = 0;
    int32_t rasterOperation = 1;
    float penHeight = 0;
    float penWidth = 0;
    COLORREF color = 0;
    uint32_t pointCount = 0;
};
static_assert(sizeof(InkStrokeHeader) == 40);

// Has the system's ink component read the first stroke of serialized ink. E_FAIL when the component is not installed
// or makes nothing of the source.
HRESULT DecodeInkData(std::span<const std::byte> source, SharedBlock& points);

void ImportInkSet(IIOPropBag& set, const PropertyTarget& target);

}  // namespace pres::dgio
