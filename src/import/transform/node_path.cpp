/*
 * Builds paths and patterns, and brings patterns that mean the same into one form. Ids are checked
 * only in Normalize, not when they are added.
 */
#include "import/transform/node_path.h"

#include "base/check.h"

namespace {

// The root is matched by the empty path alone, and the ids between Comment and AnyNode stand for nothing.
bool IsPatternStep(RFNodeID id) {
    const bool isUnassigned = id > RFNodeID::Comment && id < RFNodeID::AnyNode;
    return id >= RFNodeID::None && id <= RFNodeID::HighestInPath && id != RFNodeID::Document && !isUnassigned;
}

}  // namespace

RFNodePath::RFNodePath(RFNodeID id) : ids_{RFNodeID::AnyDepth} {
    if (id != RFNodeID::AnyDepth)
        Push(id);
}

RFNodePath RFNodePath::Of(std::initializer_list<RFNodeID> ids) {
    RFNodePath path;
    path.ids_ = ids;
    return path;
}

RFNodeID RFNodePath::Pop() {
    CheckOrThrow(!ids_.empty(), E_FAIL);
    const RFNodeID last = ids_.back();
    ids_.pop_back();
    return last;
}

void RFNodePath::Normalize() {
    std::vector<RFNodeID> steps;
    for (const RFNodeID id : ids_) {
        // A throw leaves the path as it was, since ids_ is replaced only after the loop.
        CheckOrThrow(IsPatternStep(id), E_INVALIDARG);
        const bool followsAnyDepth = !steps.empty() && steps.back() == RFNodeID::AnyDepth;
        // {AnyDepth, AnyNode, AnyDepth, Body} becomes {AnyNode, AnyDepth, Body}: AnyNode goes in
        // before the open step, which stays last, so the second AnyDepth is dropped.
        if (followsAnyDepth && id == RFNodeID::AnyNode)
            steps.insert(steps.end() - 1, id);
        else if (!followsAnyDepth || id != RFNodeID::AnyDepth)
            steps.push_back(id);
    }
    ids_ = std::move(steps);
}
