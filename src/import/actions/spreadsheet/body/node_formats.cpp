/*
 * Works out the format of a node from its tag, computed style, style-rule children, a few
 * attributes and the format around it, and answers with an index into the book's format table.
 * XfOfElement first tries a small table of recent results, then a map of all results so far, and
 * runs Compute when both miss. It also stores the answer on the element, where children read it as
 * their parent's format, so a parent has to be asked before its children unless the caller passes
 * the enclosing format. Containers have a cache of their own, because many children may ask for
 * the same one.
 */
#include "import/actions/spreadsheet/body/node_formats.h"

#include <algorithm>

#include "import/cells/cell_rules.h"
#include "import/layout/node_classes.h"
#include "import/model/computed_style_format.h"
#include "import/model/property_text_format.h"

namespace spreadsheet {
namespace {

// XfOfNode gives elements outside this set no format, and XfBeyondOtherParent climbs past them
// unless they are parts of a table.
bool HasFormat(RFNodeID id) {
    static constexpr NodeIdSet kFormattedElements = {
        Html::Td, Html::Th, Html::Span, Html::Font, Html::A,  Html::P,      Html::Div,     Html::B,  Html::I,
        Html::U,  Html::S,  Html::Sub,  Html::Sup,  Html::Em, Html::Strong, Html::H1,      Html::H2, Html::H3,
        Html::H4, Html::H5, Html::H6,   Html::Ul,   Html::Ol, Html::Li,     Html::Caption, Html::Hr,
    };
    return kFormattedElements.Contains(id);
}

// Reads what was stored on the parent earlier and works nothing out itself.
SsXfIndex FormatOfParent(const RFNode& node) {
    const HtmlNode* parent = NodeCast<HtmlNode>(node.Parent());
    return parent ? parent->formatIndex : kSsNoXf;
}

// The sizes 1 to 7 of the font element.
uint16_t PointsOfFontSize(WStringView size) {
    constexpr uint16_t kPoints[] = {8, 10, 12, 14, 18, 24, 36};
    constexpr uint16_t kUsualPoints = 12;
    // "5" gives 18 points. An empty size, or one that starts with a sign such as "+1", gives the
    // usual 12.
    return !size.empty() && size[0] >= u'1' && size[0] <= u'7' ? kPoints[size[0] - u'1'] : kUsualPoints;
}

// The children of a row, counted as far as a wide row's number of cells.
int CellsOfRow(const RFNode* row) {
    int count = 0;
    // Stops at the limit, because each cell of a row may ask and a long row would otherwise be
    // walked in full every time. No row, or one without children, counts as 0.
    for (const RFNode* child = row && row->HasChildren() ? row->FirstChild() : nullptr;
         child && count < cells::kCellsOfAWideRow; child = child->NextSibling())
        ++count;
    return count;
}

// Sizes and spans do not change the format, so elements that differ only in these can share a
// result.
bool AffectsFormat(StyleSlot slot) {
    return slot != StyleSlot::Height && slot != StyleSlot::Width && slot != StyleSlot::RowSpan &&
           slot != StyleSlot::ColSpan;
}

// Spells out what the element's style-rule children say about its format, such that no two meanings share a text.
void DescribeRules(const HtmlNode& element, WString& out) {
    out.clear();
    for (const RFNode& child : element.Children()) {
        const HtmlNode* rule = child.Id() == RFNodeID::StyleRule ? NodeCast<HtmlNode>(&child) : nullptr;
        if (!rule)
            continue;
        for (const HtmlAttr& attribute : rule->AttributesWithSlots()) {
            if (const std::optional<StyleSlot> slot = StyleSlotOf(attribute.id); slot && AffectsFormat(*slot)) {
                const size_t length = attribute.value.Length();
                // The length goes before the value, in two halves of 16 bits, so no value can pass
                // for the start of the next entry. A length of 70000 is written as 1 and 4464.
                out +=
                    {static_cast<char16_t>(*slot), static_cast<char16_t>(length >> 16), static_cast<char16_t>(length)};
                out += attribute.value.View();
            }
        }
        // Closes the rule, so the same attributes divided differently between two rules give
        // different texts. Rules at the front that say nothing about the format leave no trace.
        if (!out.empty())
            out += static_cast<char16_t>(StyleSlot::Count);
    }
}

bool AffectsFormat(Attr id) {
    const std::optional<StyleSlot> slot = StyleSlotOf(id);
    return slot && AffectsFormat(*slot);
}

const HtmlNode* StyleRuleOf(const RFNode& child) {
    return child.Id() == RFNodeID::StyleRule ? NodeCast<HtmlNode>(&child) : nullptr;
}

}  // namespace

NodeFormats::FormatAttributes::FormatAttributes() {
    // The answers are worked out once for each id, since Contains is asked for every attribute of
    // every rule. Ids past the table's end take the slower way.
    for (size_t id = 0; id < known_.size(); ++id)
        known_[id] = AffectsFormat(static_cast<Attr>(id));
}

inline bool NodeFormats::FormatAttributes::Contains(Attr id) const {
    const auto index = static_cast<size_t>(id);
    return index < known_.size() ? known_[index] : AffectsFormat(id);
}

// In the order of CopyRules, stopping at the first difference. The values of a page's attributes mostly share their
// texts, which are then equal at once.
inline bool NodeFormats::RulesMatch(const HtmlNode& element, const std::vector<HtmlAttr>& rules) const {
    // The list is flat: an entry with Attr::None opens each rule and the attributes that affect
    // the format follow it. A mismatch costs no more than the way through the map.
    size_t at = 0;
    for (const RFNode& child : element.Children()) {
        const HtmlNode* rule = StyleRuleOf(child);
        if (!rule)
            continue;
        if (at == rules.size() || rules[at].id != Attr::None)
            return false;
        ++at;
        for (const HtmlAttr& attribute : rule->AttributesWithSlots()) {
            if (!formatAttributes_.Contains(attribute.id))
                continue;
            if (at == rules.size() || rules[at].id != attribute.id || !(rules[at].value == attribute.value))
                return false;
            ++at;
        }
    }
    // Entries left over mean that the remembered element had more rules or attributes than this
    // one.
    return at == rules.size();
}

// Has to write exactly the order and selection that RulesMatch reads; a change to one needs the
// same change to the other.
void NodeFormats::CopyRules(const HtmlNode& element, std::vector<HtmlAttr>& out) const {
    out.clear();
    for (const RFNode& child : element.Children()) {
        const HtmlNode* rule = StyleRuleOf(child);
        if (!rule)
            continue;
        out.push_back({Attr::None, {}});
        for (const HtmlAttr& attribute : rule->AttributesWithSlots()) {
            if (formatAttributes_.Contains(attribute.id))
                out.push_back(attribute);
        }
    }
}

size_t NodeFormats::KeyHash::operator()(const Key& key) const {
    size_t hash = key.ruleTexts.empty() ? 0 : TextHash()(key.ruleTexts);
    // Styles are told apart by address, here and when inputs are compared, so a style must live as
    // long as these caches. If its address were used again, the new style would get the old one's
    // format.
    hash = HashCombine(hash, std::hash<const void*>()(key.inputs.style));
    hash = HashCombine(hash, static_cast<size_t>(key.inputs.id));
    // Link, font size, alignment and wrapping are left out of the hash; keys that differ just in
    // these collide and are separated when the map compares them.
    return HashCombine(hash, static_cast<size_t>(key.inputs.parent));
}

SsXfIndex NodeFormats::XfOfNode(RFNode& node, SsXfIndex enclosing) {
    // Text has no format of its own: it takes the enclosing one, or else that of its container.
    if (node.Id() == RFNodeID::Text)
        return enclosing != kSsNoXf ? enclosing : XfOfContainer(node.Parent());
    HtmlNode* element = HasFormat(node.Id()) ? NodeCast<HtmlNode>(&node) : nullptr;
    if (!element)
        return kSsNoXf;
    // Called for its effect on the cell: it stores the cell's format there, where FormatOfParent
    // finds it in the next step if no enclosing format was given.
    if (node.Id() == Html::P && node.Parent() && node.Parent()->Id() == Html::Td)
        XfOfContainer(node.Parent());
    return XfOfElement(*element, enclosing != kSsNoXf ? enclosing : FormatOfParent(node));
}

SsXfIndex NodeFormats::XfBeyondOtherParent(const RFNode& node) {
    RFNode* ancestor = node.Parent();
    // A part of a table ends the climb even if it has no format, so what surrounds a table does
    // not reach into its cells.
    while (ancestor && !HasFormat(ancestor->Id()) && !layout::IsTablePart(ancestor->Id()))
        ancestor = ancestor->Parent();
    // If the climb ends at the parent itself, or there is no ancestor, the answer is no format.
    return ancestor == node.Parent() ? kSsNoXf : XfOfContainer(ancestor);
}

// Each of a container's many children may ask, and every answer would go through all of them again.
SsXfIndex NodeFormats::XfOfContainer(RFNode* container) {
    if (!container)
        return kSsNoXf;
    const SsXfIndex parent = FormatOfParent(*container);
    // A remembered answer holds only while the container's own parent has the format it was worked
    // out from.
    if (const auto found = containers_.find(container); found != containers_.end() && found->second.parent == parent)
        return found->second.own;
    const SsXfIndex own = XfOfNode(*container);
    // The parent's format is read again, because XfOfNode may just have stored it, as it does for
    // a paragraph in a cell. No iterator is kept from the search above, since that call can add
    // entries to the same map.
    containers_[container] = {FormatOfParent(*container), own};
    return own;
}

SsXfIndex NodeFormats::XfOfElement(HtmlNode& element, SsXfIndex parent) {
    const Inputs inputs = InputsOf(element, parent);
    size_t hash = HashCombine(std::hash<const void*>()(inputs.style), static_cast<size_t>(inputs.parent));
    hash = HashCombine(hash, static_cast<size_t>(inputs.id));
    const size_t set = hash % recent_.size();
    for (const Recent& recent : recent_[set]) {
        // The inputs are compared first, as that is cheap, and the walk through the rules follows
        // only when they agree.
        if (recent.isFilled && recent.inputs == inputs && RulesMatch(element, recent.rules)) {
            // A hit must store the format too, because the children of this element look for it
            // here.
            element.formatIndex = recent.format;
            return recent.format;
        }
    }

    // The key is a member so that its text buffer is used again from call to call. Compute reads
    // its inputs from it, so nothing that Compute calls may lead back here.
    key_.inputs = inputs;
    DescribeRules(element, key_.ruleTexts);
    auto found = known_.find(key_);
    if (found == known_.end())
        found = known_.emplace(key_, book_.formats->FindOrAdd(Compute(element, key_.inputs))).first;
    Recent& recent = recent_[set][nextWay_[set]];
    // The places of a set are overwritten in turn, so the entry written longest ago goes first,
    // even if it was matched since.
    nextWay_[set] = static_cast<uint8_t>((nextWay_[set] + 1) % kRecentWays);
    recent.inputs = inputs;
    CopyRules(element, recent.rules);
    recent.format = found->second;
    recent.isFilled = true;
    element.formatIndex = recent.format;
    return recent.format;
}

// Asked for every element, so kept in line with its caller.
inline NodeFormats::Inputs NodeFormats::InputsOf(const HtmlNode& element, SsXfIndex parent) const {
    // Whatever Compute reads of the element, apart from its style rules, has to be among the
    // inputs. Anything else would not be part of the key, and an element could get the format of a
    // different one.
    Inputs inputs = {.style = element.GetStyle(), .id = element.Id(), .parent = parent};
    if (element.Id() == Html::A) {
        // An anchor that only has a name is no link and gets neither the colour nor the underline.
        inputs.isLink = element.GetAttribute(Attr::Href) != nullptr;
    } else if (element.Id() == Html::Font) {
        if (const HtmlAttr* size = element.GetAttribute(Attr::Size))
            inputs.fontPoints = PointsOfFontSize(size->value);
    } else if (cells::WrapsByDefault(element.Id() == Html::Td, book_.excelNamespace)) {
        // The cells that wrap in a wide row are also those whose align attribute counts.
        if (const HtmlAttr* align = element.GetAttribute(Attr::Align))
            inputs.alignment = HAlignFromText(align->value);
        inputs.wrapsByDefault = cells::IsWideRow(CellsOfRow(element.Parent()));
    }
    return inputs;
}

// Each source only fills what the ones before it left open.
SsXfValues NodeFormats::Compute(const HtmlNode& element, const Inputs& inputs) {
    SsXfValues format;
    // A rule is drawn as a bottom border; its style, its rules and its parent's format do not
    // count.
    if (inputs.id == Html::Hr) {
        format.SetBorderStyle(ov::BorderSide::Bottom, ov::LineStyle::Medium);
        return format;
    }

    format = PresentationalFormat(inputs);
    if (inputs.style)
        MergeXf(format, XfFromComputedStyle(*inputs.style, book_), *book_.fonts);
    for (const RFNode& child : element.Children()) {
        if (child.Id() == RFNodeID::StyleRule)
            MergeXf(format, XfFromStyleProperties(StyleProperties(child), book_), *book_.fonts);
    }
    // Has to come before inheritance: the defaults of U and S give way to what the font already
    // says, and that should be what the element itself says, not its parent.
    ApplyTagDefault(format, inputs.id);
    if (const SsXf* parent = book_.formats->Find(inputs.parent))
        InheritFrom(*parent, format, inputs);
    // Comes last, so wrapping that the element or its parent has set, on or off, is kept.
    if (inputs.wrapsByDefault && !format.Has(SsXfField::Wrap))
        format.Set(SsXfField::Wrap, &SsXfValues::wrap, true);
    return format;
}

SsXfValues NodeFormats::PresentationalFormat(const Inputs& inputs) {
    // The attributes are put as style properties, so they take the same conversion as the style
    // rules do.
    StyleProperties properties;
    if (inputs.isLink) {
        properties.Set(StyleSlot::Color, u"rgb(0,0,255)");
        properties.Set(StyleSlot::TextUnderlineStyle, u"single");
    }
    if (inputs.fontPoints != 0)
        properties.Set(StyleSlot::FontSize, IntegerToText(inputs.fontPoints));

    SsXfValues format = XfFromStyleProperties(properties, book_);
    // General counts as no alignment and is not set, which leaves the field open for the sources
    // that follow.
    if (inputs.alignment != ov::HAlign::General)
        format.Set(SsXfField::HorizontalAlignment, &SsXfValues::horizontalAlignment, inputs.alignment);
    return format;
}

void NodeFormats::InheritFrom(const SsXf& parent, SsXfValues& format, const Inputs& inputs) {
    MergeXf(format, parent, *book_.fonts);
    // A style without vertical-align centres its text, which must not undo what the cell around it asked for.
    const bool isCentredByDefault = inputs.style && inputs.style->GetVerticalAlign() == cssengine::VerticalAlign::Unset;
    // The computed style has already filled the field by now, so the merge above does not replace
    // it. A parent that sets no vertical alignment leaves the centring in place.
    if (isCentredByDefault && parent.Has(SsXfField::VerticalAlignment))
        format.verticalAlignment = parent.verticalAlignment;
}

void NodeFormats::ApplyTagDefault(SsXfValues& format, RFNodeID id) {
    const SsFont* current = book_.fonts->Find(format.fontIndex);
    // Without a font so far, the defaults are the starting point. The values are copied, as the
    // record may belong to other formats.
    SsFontValues font = current ? static_cast<const SsFontValues&>(*current) : SsFontValues();
    // Underline and strike-out are added only where the font says nothing about them, while Sub
    // and Sup replace any escapement.
    if (id == Html::U && !font.Has(SsFontField::Underline))
        font.Set(SsFontField::Underline, &SsFontValues::underline, ov::Underline::Single);
    else if (id == Html::S && !font.Has(SsFontField::StrikeOut))
        font.Set(SsFontField::StrikeOut, &SsFontValues::strikeOut, true);
    else if (id == Html::Sub)
        font.Set(SsFontField::Escapement, &SsFontValues::escapement, ov::Escapement::Subscript);
    else if (id == Html::Sup)
        font.Set(SsFontField::Escapement, &SsFontValues::escapement, ov::Escapement::Superscript);
    else
        return;
    // Other tags have returned by now, so their font stays open for the parent to fill.
    format.Set(SsXfField::Font, &SsXfValues::fontIndex, book_.fonts->FindOrAdd(font));
}

}  // namespace spreadsheet
