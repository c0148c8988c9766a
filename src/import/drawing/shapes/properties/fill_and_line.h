/*
 * Writes a set of fill or line properties to the target's shape.
 */
#pragma once

#include "import/drawing/shapes/properties/property_importer.h"

namespace pres::dgio {

void ImportFillSet(IIOPropBag& set, const PropertyTarget& target);
void ImportLineSet(IIOPropBag& set, const PropertyTarget& target);

}  // namespace pres::dgio
