#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "css/cascade/selector.h"
#include "frame/base/text/text_map.h"

namespace cssengine {

// The number of a simple selector that some rule asks of an ancestor.
using AncestorName = uint32_t;

// A rule such as "div.x table td".
struct DescendantRule {
    size_t index;                         // In the rule store.
    std::vector<AncestorName> ancestors;  // All parts but the last, outermost first.
    char16_t firstCharacter;
};

// An index of the rules whose selectors name more than the element itself.
class ContextRules {
public:
    void Add(const Selector& selector, size_t index);

    std::optional<AncestorName> FindAncestorName(WStringView name) const;
    bool IsParentName(WStringView name) const { return parentNames_.contains(name); }

    // How many names rules ask of ancestors and parents. It only grows.
    size_t NameCount() const { return ancestorNames_.size() + parentNames_.size(); }

    std::span<const DescendantRule> RulesEndingIn(WStringView name) const;

private:
    TextMap<AncestorName> ancestorNames_;
    TextSet<> parentNames_;
    TextMap<std::vector<DescendantRule>> rulesOfLastPart_;
};

}  // namespace cssengine
