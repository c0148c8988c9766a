// The rules that tie shapes to each other. Only those of connectors have an effect.
#pragma once

#include "import/drawing/shapes/acceptors/base_acceptor.h"

class KRulesImporter : public KBaseAccImpl {};
class KArcRuleImporter : public KBaseAccImpl {};
class KCalloutRuleImporter : public KBaseAccImpl {};

// Glues the ends of a connector to the shapes that the rule names.
class KRuleImporter : public KBaseAccImpl {
public:
    HRESULT AddAttributes(IIOPropBag* attributes) override;

private:
    uint32_t HandleOf(uint32_t shapeId) const;
};
