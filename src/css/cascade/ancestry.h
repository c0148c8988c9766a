#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "css/cascade/context_rules.h"
#include "css/cascade/element_names.h"

namespace cssengine {

// The ancestors of an element, reduced to the names that descendant and child selectors ask for.
class Ancestry {
public:
    // Ancestries with the same signature match the same rules in the same order.
    using Signature = uint64_t;

    explicit Ancestry(const ContextRules& rules) : rules_(rules) {}

    // Adds the innermost ancestor.
    void Push(const ElementNames& names);
    // Keeps the outermost `depth` ancestors at most. Most pages keep none.
    void Truncate(size_t depth) {
        if (levels_.size() > depth || !openNames_.empty())
            TruncateLevels(depth);
    }
    // The rules now ask for more names, so the ancestors must be pushed anew.
    void NoteNewNames();
    size_t Depth() const { return levels_.size(); }

    Signature GetSignature() const { return levels_.empty() ? 0 : levels_.back().signature; }

    // Those of the parent's names that stand before ">" in some rule.
    std::span<const WString> ParentNames() const;

    // The indexes of the descendant rules that match the element, in the order in which they apply: the one whose
    // ancestors lie deepest comes last.
    std::vector<size_t> MatchDescendantRules(const ElementNames& element) const;
    // Matching has a budget, which also pays for the properties of the rules that are then applied.
    void NoteAppliedProperties(size_t count) const { steps_ += count; }

private:
    void TruncateLevels(size_t depth);
    struct Level {
        std::vector<AncestorName> names;
        std::vector<WString> parentNames;
        Signature signature = 0;
    };

    Signature SignatureWith(const Level& level);
    std::vector<const DescendantRule*> Candidates(const RulesByAncestor& rules) const;
    bool FindAncestors(const DescendantRule& rule, std::vector<size_t>& depths) const;
    bool TakeStep() const;

    const ContextRules& rules_;
    std::vector<Level> levels_;
    std::vector<std::vector<size_t>> depthsOfName_;  // Ascending.
    std::vector<AncestorName> openNames_;            // Those that have a depth, in the order in which they got it.
    std::map<std::tuple<Signature, std::vector<AncestorName>, std::vector<WString>>, Signature> signatures_;
    Signature lastSignature_ = 0;
    size_t rebuiltLevels_ = 0;
    mutable size_t matchedElements_ = 0;
    mutable size_t steps_ = 0;
};

}  // namespace cssengine
