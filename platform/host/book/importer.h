#pragma once

#include "host/object.h"
#include "ov/importer.h"

namespace host {

// An importer that is not yet bound to a book.
KComPtr<IKBookImporter> MakeImporter();

}  // namespace host
