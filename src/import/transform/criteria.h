#pragma once

#include <memory>

#include "import/transform/node_path.h"

// Tells the nodes that a template is for, by their position in the tree.
class ITsfmTemplCriteria {
public:
    virtual ~ITsfmTemplCriteria() = default;

    virtual bool Match(const RFNodePath& path) const = 0;
    // The id that the node itself must have for a match, or AnyNode; Document for the root.
    virtual RFNodeID NodeId() const = 0;
    // True when every path below the root that ends in that id matches, so that a node found by its id is one.
    virtual bool MatchesEveryNodeOfItsId() const { return false; }

    // A used criteria is passed over for as long as it lives.
    virtual void MarkUsed() {}
    virtual bool IsUsed() const { return false; }
};

// Null for a pattern with AnyDepth in its middle or at both ends. Throws as RFNodePath::Normalize does.
std::unique_ptr<ITsfmTemplCriteria> CreateCriteria(RFNodePath pattern);
