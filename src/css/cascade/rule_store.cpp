#include "css/cascade/rule_store.h"

#include <algorithm>
#include <utility>

#include "base/text/text.h"
#include "css/quoted_strings.h"

namespace cssengine {
namespace {

// Each member of a selector list may come to hold a record of its own. A workbook has at most 64,000 cell formats.
constexpr size_t kMaxRules = 100000;
// Each member also takes all the declarations anew. Past this many characters of them, only a list's first counts.
constexpr size_t kMaxRepeatedLength = 8 << 20;

// An id up to the first character that could also end it in a selector.
WStringView IdStem(WStringView id) {
    return id.substr(0, id.find_first_of(u" >:#"));
}

RefPtr<Attribute> MergedCopy(const Attribute& record) {
    RefPtr<Attribute> copy = CreateAttribute();
    copy->Merge(&record, MergeScope::All);
    return copy;
}

}  // namespace

void RuleStore::AddRules(WStringView sheet) {
    for (WStringView ruleText : SplitOutsideStrings(sheet, u'}'))
        AddRule(ruleText);
}

void RuleStore::AddRule(WStringView ruleText) {
    // Not trimmed at its end: "p{ }" is a rule without declarations, and "p{}" is none.
    const std::vector<WStringView> pieces = SplitOutsideStrings(ruleText, u'{');
    if (pieces.size() < 2)
        return;
    const std::vector<Selector> selectors = ParseSelectorList(pieces[0]);
    RefPtr<Attribute> record = CreateAttribute(pieces[1]);
    if (selectors.size() > 1) {
        record = MergedCopy(*record);
        repeats_ += selectors.size() - 1;
    }
    for (const Selector& selector : selectors) {
        InsertRule(selector, record);
        if (&selector == &selectors.back() || repeatedLength_ >= kMaxRepeatedLength)
            break;
        repeatedLength_ += pieces[1].size();
    }
}

void RuleStore::InsertRule(const Selector& selector, const RefPtr<Attribute>& record) {
    if (rules_.size() == kMaxRules && !FindRule(selector.GetText()))
        return;
    ++revision_;
    const auto [position, isNew] = indexOfSelector_.try_emplace(selector.GetText(), rules_.size());
    const size_t index = position->second;
    if (isNew) {
        rules_.push_back({&position->first, record});
        contexts_.Add(selector, index);
        const WStringView text = selector.GetText();
        for (size_t sign = text.find(u'#'); sign != WStringView::npos; sign = text.find(u'#', sign + 1))
            idStems_.emplace(IdStem(text.substr(sign + 1)));
    } else if (rules_[index].record != record) {
        Edit(rules_[index].record).Merge(record.Get(), MergeScope::All);
    }
    if (!record->GetMsoStyleParent().empty())
        rulesWithParent_.push_back(index);
}

void RuleStore::ResolveNewStyleParents() {
    ++revision_;
    std::vector<size_t> indexes = std::exchange(rulesWithParent_, {});
    std::ranges::sort(indexes);
    for (size_t index : indexes)
        ResolveParentChain(index);
}

// Each name is consumed as it is followed, so a cycle ends at the rule where it began.
void RuleStore::ResolveParentChain(size_t index) {
    std::vector<size_t> chain{index};
    while (!rules_[index].record->GetMsoStyleParent().empty()) {
        const auto parent = indexOfSelector_.find(rules_[index].record->GetMsoStyleParent());
        Edit(rules_[index].record).SetMsoStyleParent({});
        if (parent == indexOfSelector_.end() || parent->second == index)
            break;
        index = parent->second;
        chain.push_back(index);
    }
    for (size_t link = chain.size() - 1; link > 0; --link)
        Edit(rules_[chain[link - 1]].record).Merge(rules_[chain[link]].record.Get(), MergeScope::All);
}

const Attribute* RuleStore::FindRule(WStringView selector) const {
    const auto position = indexOfSelector_.find(selector);
    return position != indexOfSelector_.end() ? rules_[position->second].record.Get() : nullptr;
}

size_t RuleStore::Count() const {
    constexpr size_t kLengthOfRule = 256;
    return rules_.size() + repeats_ + repeatedLength_ / kLengthOfRule;
}

bool RuleStore::MayMatchId(WStringView id) const {
    return !id.empty() && !idStems_.empty() && idStems_.contains(IdStem(ToLowerAscii(StripCommentMarkup(id))));
}

std::vector<RefPtr<Attribute>> RuleStore::GetRules(size_t firstRule) const {
    std::vector<RefPtr<Attribute>> records;
    for (size_t index = firstRule; index < rules_.size(); ++index) {
        records.push_back(MergedCopy(*rules_[index].record));
        records.back()->SetName(*rules_[index].selector);
    }
    return records;
}

}  // namespace cssengine
