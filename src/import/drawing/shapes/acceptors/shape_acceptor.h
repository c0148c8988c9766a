#pragma once

#include "import/drawing/shapes/acceptors/member_acceptor.h"

// Creates a shape and gives it its properties. Inside a background element it changes the background instead.
class KShapeAccImpl : public KMemberAcceptor {
public:
    HRESULT BeginElement(uint32_t) override;
    HRESULT AddAttributes(IIOPropBag* attributes) override;
    HRESULT EndElement(uint32_t) override;

private:
    HRESULT ImportNewShape(IIOPropBag& attributes);
    void ImportProperties(IIOPropBag& attributes);
};
