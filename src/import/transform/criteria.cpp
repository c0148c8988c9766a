/*
 * Turns a pattern into one of two matchers: one looks at the last id of a path, the other compares
 * fixed steps with its start, its end or all of it. The place of the single AnyDepth step decides
 * which, and that step is left out of what the matcher stores.
 */
#include "import/transform/criteria.h"

#include <algorithm>

namespace {

using Steps = std::span<const RFNodeID>;

bool StepMatches(RFNodeID step, RFNodeID id) {
    return step == id || step == RFNodeID::AnyNode;
}

// One id at any depth.
class KCriteriaNodeID final : public ITsfmTemplCriteria {
public:
    explicit KCriteriaNodeID(RFNodeID id) : id_(id) {}

    bool Match(const RFNodePath& path) const override {
        // The empty path counts as Document, so AnyNode here matches the root too.
        return StepMatches(id_, path.Ids().empty() ? RFNodeID::Document : path.Ids().back());
    }
    RFNodeID NodeId() const override { return id_; }
    bool MatchesEveryNodeOfItsId() const override { return true; }
    void MarkUsed() override { used_ = true; }
    bool IsUsed() const override { return used_; }

private:
    RFNodeID id_;
    bool used_ = false;
};

// A fixed row of steps at the start of the path, at its end, or as all of it.
class KCriteriaPathPrecise final : public ITsfmTemplCriteria {
public:
    enum class Mode { Prefix, Suffix, Exact };

    KCriteriaPathPrecise(Mode mode, Steps steps) : mode_(mode), steps_(steps.begin(), steps.end()) {}

    bool Match(const RFNodePath& path) const override {
        Steps ids = path.Ids();
        if (ids.size() < steps_.size())
            return false;
        if (mode_ == Mode::Prefix)
            ids = ids.first(steps_.size());
        else if (mode_ == Mode::Suffix)
            ids = ids.last(steps_.size());
        // Unequal lengths compare as false, which is what makes Exact refuse longer paths.
        return std::equal(steps_.begin(), steps_.end(), ids.begin(), ids.end(), StepMatches);
    }
    // A prefix matches below its last step too.
    RFNodeID NodeId() const override { return mode_ == Mode::Prefix ? RFNodeID::AnyNode : steps_.back(); }
    // Any node below the root.
    bool MatchesEveryNodeOfItsId() const override {
        return mode_ == Mode::Prefix && steps_.size() == 1 && steps_.front() == RFNodeID::AnyNode;
    }

private:
    Mode mode_;
    // Never empty, as front() and back() need. A copy, since the steps passed in are a view of
    // CreateCriteria's own pattern.
    std::vector<RFNodeID> steps_;
};

}  // namespace

std::unique_ptr<ITsfmTemplCriteria> CreateCriteria(RFNodePath pattern) {
    using Mode = KCriteriaPathPrecise::Mode;

    // Must come before the steps are counted: {AnyDepth, AnyNode} becomes {AnyNode, AnyDepth} and
    // so a prefix, which leaves out the root.
    pattern.Normalize();
    const Steps steps = pattern.Ids();
    if (steps.empty())
        return std::make_unique<KCriteriaNodeID>(RFNodeID::Document);

    const auto openSteps = std::count(steps.begin(), steps.end(), RFNodeID::AnyDepth);
    if (openSteps == 0)
        return std::make_unique<KCriteriaPathPrecise>(Mode::Exact, steps);
    if (openSteps > 1)
        return nullptr;
    if (steps.front() == RFNodeID::AnyDepth) {
        if (steps.size() > 2)
            return std::make_unique<KCriteriaPathPrecise>(Mode::Suffix, steps.subspan(1));
        // {AnyDepth, Body} needs only the last id, while {AnyDepth, Html, Body} has two steps left
        // and took the suffix above. AnyDepth alone matches every path.
        return std::make_unique<KCriteriaNodeID>(steps.size() == 2 ? steps.back() : RFNodeID::AnyNode);
    }
    if (steps.back() == RFNodeID::AnyDepth)
        return std::make_unique<KCriteriaPathPrecise>(Mode::Prefix, steps.first(steps.size() - 1));
    return nullptr;
}
