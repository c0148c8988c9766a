#pragma once

#include "import/drawing/shapes/acceptors/base_acceptor.h"

namespace pres::dgio {

// Knows the acceptor of each element.
class KImporterFac {
public:
    // E_FAIL for an id that names no element.
    static HRESULT Create(uint32_t elementId, KBaseAccImpl** acceptor);
};

inline HRESULT CreateImporter(uint32_t elementId, KBaseAccImpl** acceptor) {
    return KImporterFac::Create(elementId, acceptor);
}

}  // namespace pres::dgio
