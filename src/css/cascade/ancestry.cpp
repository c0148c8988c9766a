#include "css/cascade/ancestry.h"

#include <algorithm>

namespace cssengine {
namespace {

constexpr size_t kMaxRememberedSignatures = 1 << 15;
// Ordering the descendant rules that match one element is quadratic. Real pages stay below a few dozen.
constexpr size_t kMaxMatches = 128;
// Thousands of sheets deep inside a page would each have all their ancestors read again. Past this, a late sheet's new
// names are only looked for on the elements that open after it.
constexpr size_t kMaxRebuiltLevels = 1 << 15;
// A sheet can be made of rules that all match, or nearly match, every element. Past this many steps, rules are left
// untried.
constexpr size_t kFreeSteps = 1 << 22;
constexpr size_t kStepsPerElement = 1 << 10;

struct Match {
    const DescendantRule* rule;
    std::vector<size_t> depths;  // Of the ancestors that the rule's parts found.
};

template <class Value>
void SortAndDeduplicate(std::vector<Value>& values) {
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// More parts first, then an id before a class before a tag, then the order of the sheets.
bool IsTriedBefore(const Match& left, const Match& right) {
    const auto rank = [](const DescendantRule& rule) {
        return std::tuple(-std::ssize(rule.ancestors), rule.firstCharacter != u'#', rule.firstCharacter != u'.',
                          rule.index);
    };
    return rank(*left.rule) < rank(*right.rule);
}

// Compares the two from their innermost ancestors outwards.
bool Overrides(const Match& match, const Match& other) {
    auto otherDepth = other.depths.rbegin();
    for (auto depth = match.depths.rbegin(); depth != match.depths.rend(); ++depth, ++otherDepth) {
        if (otherDepth == other.depths.rend() || *depth > *otherDepth)
            return true;
    }
    return false;
}

std::vector<size_t> OrderOfApplication(std::vector<Match> matches) {
    std::ranges::sort(matches, IsTriedBefore);
    std::vector<const Match*> applied;
    for (const Match& match : matches) {
        const auto overridden = std::find_if(applied.rbegin(), applied.rend(),
                                             [&match](const Match* other) { return Overrides(match, *other); });
        applied.insert(overridden.base(), &match);
    }
    std::vector<size_t> indexes;
    for (const Match* match : applied)
        indexes.push_back(match->rule->index);
    return indexes;
}

}  // namespace

void Ancestry::Push(const ElementNames& names) {
    Level level;
    for (const WString& name : names.All()) {
        if (const std::optional<AncestorName> number = rules_.FindAncestorName(name))
            level.names.push_back(*number);
    }
    SortAndDeduplicate(level.names);
    for (WString& name : names.AsParent()) {
        if (rules_.IsParentName(name))
            level.parentNames.push_back(std::move(name));
    }
    level.signature = SignatureWith(level);

    for (AncestorName name : level.names) {
        depthsOfName_.resize(std::max<size_t>(depthsOfName_.size(), name + 1));
        if (depthsOfName_[name].empty())
            openNames_.push_back(name);
        depthsOfName_[name].push_back(levels_.size());
    }
    levels_.push_back(std::move(level));
}

Ancestry::Signature Ancestry::SignatureWith(const Level& level) {
    // An element that no rule asks for changes nothing, except that it parts its parent from its own children.
    if (level.names.empty() && level.parentNames.empty() && ParentNames().empty())
        return GetSignature();
    if (signatures_.size() >= kMaxRememberedSignatures)
        signatures_.clear();
    return signatures_.try_emplace({GetSignature(), level.names, level.parentNames}, ++lastSignature_).first->second;
}

void Ancestry::TruncateLevels(size_t depth) {
    for (; levels_.size() > depth; levels_.pop_back()) {
        for (AncestorName name : levels_.back().names)
            depthsOfName_[name].pop_back();
    }
    while (!openNames_.empty() && depthsOfName_[openNames_.back()].empty())
        openNames_.pop_back();
}

void Ancestry::NoteNewNames() {
    if (rebuiltLevels_ >= kMaxRebuiltLevels)
        return;
    rebuiltLevels_ += Depth();
    Truncate(0);
}

std::span<const WString> Ancestry::ParentNames() const {
    return levels_.empty() ? std::span<const WString>() : levels_.back().parentNames;
}

bool Ancestry::TakeStep() const {
    if (steps_ >= kFreeSteps + matchedElements_ * kStepsPerElement)
        return false;
    ++steps_;
    return true;
}

// Those whose rarest ancestor is open, in the order of the sheets.
std::vector<const DescendantRule*> Ancestry::Candidates(const RulesByAncestor& rules) const {
    std::vector<const DescendantRule*> candidates;
    for (auto name = openNames_.rbegin(); name != openNames_.rend() && TakeStep(); ++name) {
        const auto found = rules.find(*name);
        for (size_t i = 0; found != rules.end() && i < found->second.size() && TakeStep(); ++i)
            candidates.push_back(&found->second[i]);
    }
    std::ranges::sort(candidates, {}, &DescendantRule::index);
    return candidates;
}

// Each part takes the outermost ancestor that it names, inside the one that the part before it took.
bool Ancestry::FindAncestors(const DescendantRule& rule, std::vector<size_t>& depths) const {
    depths.clear();
    for (AncestorName name : rule.ancestors) {
        if (name >= depthsOfName_.size() || !TakeStep())
            return false;
        const std::vector<size_t>& named = depthsOfName_[name];
        const auto found = depths.empty() ? named.begin() : std::ranges::upper_bound(named, depths.back());
        if (found == named.end())
            return false;
        depths.push_back(*found);
    }
    return true;
}

std::vector<size_t> Ancestry::MatchDescendantRules(const ElementNames& element) const {
    if (GetSignature() == 0)
        return {};
    std::vector<WString> names = element.All();
    SortAndDeduplicate(names);

    ++matchedElements_;
    std::vector<Match> matches;
    std::vector<size_t> depths;
    for (const WString& name : names) {
        const RulesByAncestor* rules = rules_.RulesEndingIn(name);
        if (!rules)
            continue;
        for (const DescendantRule* rule : Candidates(*rules)) {
            if (matches.size() < kMaxMatches && FindAncestors(*rule, depths))
                matches.push_back({rule, depths});
        }
    }
    return OrderOfApplication(std::move(matches));
}

}  // namespace cssengine
