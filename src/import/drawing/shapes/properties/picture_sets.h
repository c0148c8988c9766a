// The sets that give a shape something to show: a picture, or another program's document.
#pragma once

#include "import/drawing/shapes/properties/property_importer.h"

namespace pres::dgio {

void ImportPictureSet(IIOPropBag& set, const PropertyTarget& target);
void ImportEmbeddedObjectSet(IIOPropBag& set, const PropertyTarget& target);

// Data that the host keeps with a shape without understanding it.
void ImportKeptDataList(IIOPropBag& list, const PropertyTarget& target);

// Takes an ov::shape::ColorMode; any other number means full colour.
void SetColorMode(IKShape& shape, int32_t mode);

// Names the picture, if there is one. When the flags say that the name is a link, a missing picture is asked for by
// that name; true when a picture has been linked.
bool NamePicture(KComPtr<IKBlip>& picture, const WString& name, int32_t flags, IKExternAdaptor& adaptor);

}  // namespace pres::dgio
