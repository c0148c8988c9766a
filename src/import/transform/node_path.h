#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "base/names/node_id.h"

// The ids on the way down to a node, without that of the root. As a pattern it may also hold the steps AnyNode and
// AnyDepth.
class RFNodePath {
public:
    // The path of the root.
    RFNodePath() = default;
    // The pattern for this id at any depth.
    explicit RFNodePath(RFNodeID id);
    static RFNodePath Of(std::initializer_list<RFNodeID> ids);

    std::span<const RFNodeID> Ids() const { return ids_; }

    void Push(RFNodeID id) { ids_.push_back(id); }
    // Throws E_FAIL on an empty path.
    RFNodeID Pop();
    // Pop for a path known not to be empty.
    void Drop() { ids_.pop_back(); }

    // Joins repeated AnyDepth steps and moves them behind the AnyNode steps that follow.
    // Throws E_INVALIDARG for an id that no pattern may hold.
    void Normalize();

private:
    std::vector<RFNodeID> ids_;
};
