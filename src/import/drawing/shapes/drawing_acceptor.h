#pragma once

#include "import/drawing/shapes/extern_adaptor.h"

// Makes the receiver of one drawing's stream, which builds its shapes through the adaptor.
//
// An element that it does not know is refused with E_FAIL, together with all that is inside it. An exception under
// AddAttributes, AddContent or EndElement is answered with E_OUTOFMEMORY when that is what it means, else with E_FAIL.
HRESULT CreateDrawingAcceptor(IUnknown* blipStore, IKExternAdaptor* adaptor, IIOAcceptor** acceptor);
