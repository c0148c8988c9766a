#pragma once

#include <vector>

#include "base/text/text_map.h"
#include "css/attribute.h"
#include "css/cascade/context_rules.h"

namespace cssengine {

// The rules of a page, one for each selector text, in the order in which the texts first appeared.
class RuleStore {
public:
    // Adds the rules of a style sheet that is free of comments. A selector that is already stored takes the new values
    // over its old ones.
    void AddRules(WStringView sheet);

    // Lays the rule that an mso-style-parent names over the rule that names it, for those added since the last call.
    // Every element asks, and nearly always there is none.
    void ResolveStyleParents() {
        if (!rulesWithParent_.empty())
            ResolveNewStyleParents();
    }

    // The declarations of the rule with exactly this selector text, or null. Valid until the store changes.
    const Attribute* FindRule(WStringView selector) const;
    const Attribute& RecordAt(size_t index) const { return *rules_[index].record; }
    // See CSSParser::RuleCount.
    size_t Count() const;

    // See CSSParser::GetRules.
    std::vector<RefPtr<Attribute>> GetRules(size_t firstRule) const;

    // The rules whose selectors also name an element's parent or ancestors.
    const ContextRules& Contexts() const { return contexts_; }

    // False when no selector names this value of the id attribute, so that it cannot matter.
    bool MayMatchId(WStringView id) const;

    // Changes whenever a rule does.
    size_t Revision() const { return revision_; }

private:
    void ResolveNewStyleParents();
    struct Rule {
        const WString* selector;  // The key in indexOfSelector_.
        RefPtr<Attribute> record;
    };

    void AddRule(WStringView ruleText);
    void InsertRule(const Selector& selector, const RefPtr<Attribute>& record);
    void ResolveParentChain(size_t index);

    std::vector<Rule> rules_;
    TextMap<size_t> indexOfSelector_;
    ContextRules contexts_;
    std::vector<size_t> rulesWithParent_;
    TextSet<> idStems_;
    size_t revision_ = 0;
    // Of selector lists: the members after the first, and the characters of the declarations that those took.
    size_t repeats_ = 0;
    size_t repeatedLength_ = 0;
};

}  // namespace cssengine
