#pragma once

#include "import/drawing/shapes/acceptors/member_acceptor.h"

// Creates a group, which may be a diagram.
class KGroupShapeImpl : public KMemberAcceptor {
public:
    HRESULT AddAttributes(IIOPropBag* attributes) override;
    HRESULT EndElement(uint32_t) override;
    IKShape* GroupShape() const override;

private:
    // Shapes by their ids in the stream.
    struct DiagramLink {
        uint32_t from;
        uint32_t to;
        uint32_t connector;
    };

    void ImportDiagram(IIOPropBag& values, IKShapeNode& node);
    void AddDiagramLinks(IKShapeNode& node) const;

    // Held back until the group's end, when the shapes that they name exist.
    std::vector<DiagramLink> links_;
};
