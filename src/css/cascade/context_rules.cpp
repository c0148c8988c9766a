/*
 * Sorts selectors by their last part, so that matching an element starts from its own names and
 * tries only rules that could end in them.
 */
#include "css/cascade/context_rules.h"

#include <algorithm>

namespace cssengine {

void ContextRules::Add(const Selector& selector, size_t index) {
    if (!selector.Parent().empty())
        parentNames_.emplace(selector.Parent());

    const std::vector<WStringView> parts = selector.Parts();
    if (parts.size() < 2)
        return;
    DescendantRule rule{index, {}, selector.GetText().front()};
    for (WStringView part : std::span(parts).first(parts.size() - 1)) {
        const auto nextName = static_cast<AncestorName>(ancestorNames_.size());
        // A known name keeps its number and a new one gets the next. If "div table td" comes
        // first, div is 0 and table is 1, and the rule is filed under "td" and then 1.
        rule.ancestors.push_back(ancestorNames_.try_emplace(WString(part), nextName).first->second);
    }
    const AncestorName rarest = std::ranges::max(rule.ancestors);
    rulesOfLastPart_[WString(parts.back())][rarest].push_back(std::move(rule));
}

std::optional<AncestorName> ContextRules::FindAncestorName(WStringView name) const {
    const auto found = ancestorNames_.find(name);
    return found != ancestorNames_.end() ? std::optional(found->second) : std::nullopt;
}

const RulesByAncestor* ContextRules::RulesEndingIn(WStringView name) const {
    const auto found = rulesOfLastPart_.find(name);
    return found != rulesOfLastPart_.end() ? &found->second : nullptr;
}

}  // namespace cssengine
