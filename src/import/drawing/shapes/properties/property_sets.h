#pragma once

#include "import/drawing/shapes/properties/property_importer.h"

namespace pres::dgio {

// Imports every group of properties that a shape's bag holds, in a fixed order.
void ImportPropertySets(IIOPropBag& attributes, const PropertyTarget& target);

}  // namespace pres::dgio
