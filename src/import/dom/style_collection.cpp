/*
 * Keeps the style rules of a page as records, one for each key. The key is the rule's class, else
 * its style's name, else one generated from a GUID. Registering a known key overlays the
 * properties of its record, while searches by name go through a second map with lower-cased keys.
 * Both maps hold positions in the deque, so a record must keep its place.
 */
#include "import/dom/style_collection.h"

#include "base/check.h"
#include "import/dom/html_node.h"
#include "win32/guid.h"

namespace {

WString KeyOf(const HtmlNode& rule) {
    if (const WStringView className = rule.AttributeText(Attr::Class); !className.empty())
        return WString(className);
    if (const cssengine::Attribute* style = rule.GetStyle(); style && !style->GetName().empty())
        return WString(style->GetName());

    // A rule with neither name gets a key of its own, so that nameless rules do not merge into one
    // record.
    GUID unique;
    ThrowIfFailed(CoCreateGuid(&unique));
    return u"@OV_Style?" + StringFromCLSID(unique);
}

}  // namespace

int32_t StyleCollection::Register(const RFNode& node) {
    const auto* rule = NodeCast<HtmlNode>(&node);
    if (!rule || rule->Id() != RFNodeID::StyleRule)
        return kNotFound;

    const WString key = KeyOf(*rule);
    if (const auto known = indexOfKey_.find(key); known != indexOfKey_.end()) {
        records_[static_cast<size_t>(known->second)].properties.Overlay(StyleProperties(*rule));
        return known->second;
    }

    const auto index = static_cast<int32_t>(records_.size());
    records_.push_back({static_cast<uint32_t>(index), StyleProperties(*rule), key, rule->GetStyle()});
    indexOfKey_.emplace(key, index);
    // An entry already there stays: with ".A" at 0 and ".a" at 1, both names find 0.
    indexOfLowerCaseKey_.emplace(ToLowerAscii(key), index);
    return index;
}

const StyleRecord* StyleCollection::GetByIndex(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < records_.size() ? &records_[static_cast<size_t>(index)] : nullptr;
}

int32_t StyleCollection::FindIndexByName(WStringView name) const {
    const auto found = indexOfLowerCaseKey_.find(ToLowerAscii(name));
    return found == indexOfLowerCaseKey_.end() ? kNotFound : found->second;
}
