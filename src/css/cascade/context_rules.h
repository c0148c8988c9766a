#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/text/text_map.h"
#include "css/cascade/selector.h"

namespace cssengine {

// The number of a simple selector that some rule asks of an ancestor.
using AncestorName = uint32_t;

// A rule such as "div.x table td".
struct DescendantRule {
    size_t index;                         // In the rule store.
    std::vector<AncestorName> ancestors;  // All parts but the last, outermost first.
    char16_t firstCharacter;
};

// Rules by one of their ancestors: the one that the sheets named last, which is likely the rarest.
using RulesByAncestor = std::unordered_map<AncestorName, std::vector<DescendantRule>>;

// An index of the rules whose selectors name more than the element itself.
class ContextRules {
public:
    void Add(const Selector& selector, size_t index);

    std::optional<AncestorName> FindAncestorName(WStringView name) const;
    bool IsParentName(WStringView name) const { return parentNames_.contains(name); }

    // How many names rules ask of ancestors and parents. It only grows.
    size_t NameCount() const { return ancestorNames_.size() + parentNames_.size(); }

    // Null when there are none.
    const RulesByAncestor* RulesEndingIn(WStringView name) const;

private:
    TextMap<AncestorName> ancestorNames_;
    TextSet<> parentNames_;
    TextMap<RulesByAncestor> rulesOfLastPart_;
};

}  // namespace cssengine
