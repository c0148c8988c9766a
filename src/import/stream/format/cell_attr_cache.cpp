/*
 * Gives page elements shared styles, and runs the CSS cascade only when no style is held for the
 * same name, styling attributes and parent style. A lookup tries the children that the parent
 * style remembers, then a map keyed by a string of bytes, and only then the engine, which is first
 * brought to the element's place in the page. New style sheets make the earlier answers stale, so
 * they empty the map and raise the generation that remembered children are checked against.
 */
#include "import/stream/format/cell_attr_cache.h"

#include <type_traits>

#include "import/actions/styles/style_templates.h"
#include "import/dom/html_elements.h"
#include "import/dom/reader/presentational_attributes.h"
#include "import/dom/style_properties.h"

using stream::ElementStyle;

namespace {

// A page that gives every row an id of its own must not fill the memory with styles that never come again.
constexpr size_t kMostStyles = 8192;

bool NameBearsOnStyle(const AttrValue& attribute) {
    switch (attribute.id) {
    case Attr::Class:
    case Attr::Id:
    case Attr::Style:
    case Attr::Href:
        return true;
    // If these counted, cells that differ only in their data or size would each need a style of
    // their own. A font element does not get this far, since BearsOnStyle counts whatever it
    // carries.
    case Attr::XNum:
    case Attr::XStr:
    case Attr::XFmla:
    case Attr::Height:
    case Attr::Width:
        return false;
    default:
        return IsPresentationalAttribute(attribute.id, attribute.name) || StyleSlotOf(attribute.id);
    }
}

// Other elements get a style without a node, and CellFormats::Compute throws when asked to work
// out a format for one.
bool MayFormatCells(RFNodeID id) {
    constexpr RFNodeID kElements[] = {Html::Table, Html::Tr, Html::Td,   Html::Th,
                                      Html::A,     Html::B,  Html::Span, Html::Font};
    return std::ranges::find(kElements, id) != std::end(kElements);
}

}  // namespace

bool KHtmlCellAttrCache::LearnBearing(const AttrValue& attribute) {
    const bool bears = NameBearsOnStyle(attribute);
    const auto index = static_cast<size_t>(attribute.id);
    // Attributes without an id share Attr::None but differ in name, so one answer cannot serve
    // them all. The upper limit bounds how far a single large id can stretch the table.
    if (attribute.id == Attr::None || index >= kMostMemoisedIds)
        return bears;
    // Id 40 on an empty table makes 41 entries, and 0 to 39 stay Unknown until they are asked for.
    if (index >= bearsOnStyle_.size())
        bearsOnStyle_.resize(index + 1, Bearing::Unknown);
    bearsOnStyle_[index] = bears ? Bearing::Bears : Bearing::DoesNot;
    return bears;
}

void KHtmlCellAttrCache::AddStyleSheet(WStringView text) {
    engine_->ParseStyleSheet(text);
    ForgetStyles();
}

void KHtmlCellAttrCache::FollowLink(const Node& link, const HtmlLexer& lexer) {
    styling_.Open(link, lexer);
    // The link never enters openInEngine_, so it has to be closed here, or the engine and that
    // list would disagree about which element is innermost.
    engine_->PopElement();
    ForgetStyles();
}

void KHtmlCellAttrCache::ForgetStyles() {
    known_.clear();
    // Clearing the map may free styles that a RecentChild still points to without owning them. The
    // new generation makes IsGivenFor refuse those entries before it hands out the pointer.
    ++generation_;
}

RefPtr<cssengine::Attribute> KHtmlCellAttrCache::RuleNamed(WStringView selector) const {
    const WString wanted = ToLowerAscii(selector);
    for (RefPtr<cssengine::Attribute>& rule : engine_->GetRules()) {
        // Both sides are lowered, so case does not matter, and the first match in the engine's
        // order wins.
        if (ToLowerAscii(rule->GetName()) == wanted)
            return std::move(rule);
    }
    return nullptr;
}

// A known style keeps its parent alive, so the parent's address can stand for it. An attribute with an id stands for
// its name, and the lengths keep one text from running into the next.
void KHtmlCellAttrCache::BuildKey(const Node& element, const ElementStyle* parent) {
    struct Mark {
        Attr id;
        uint32_t nameLength;
        uint32_t valueLength;
    };
    // Bytes of padding would make equal keys differ.
    static_assert(std::has_unique_object_representations_v<Mark>);
    const auto nameLength = static_cast<uint32_t>(element.name.size());
    // The key of a td starts with the parent's address, the length 2 and "td"; each styling
    // attribute then adds a mark, its name if it has no id, and its value. Attributes stay in page
    // order, so the same ones in another order make another key, which costs one more cascade.
    key_.assign(reinterpret_cast<const char*>(&parent), sizeof parent);
    key_.append(reinterpret_cast<const char*>(&nameLength), sizeof nameLength).append(element.name);
    for (const AttrValue* attribute = element.attributes; attribute; attribute = attribute->next) {
        if (!BearsOnStyle(*attribute, element))
            continue;
        const std::string_view name = attribute->id == Attr::None ? attribute->name : std::string_view();
        // A link looks the same wherever it leads.
        const std::string_view value = attribute->id == Attr::Href ? std::string_view() : attribute->value;
        // The mark of an Href is written even though its value is left out, so an anchor with a
        // link and one without keep separate styles.
        const Mark mark{attribute->id, static_cast<uint32_t>(name.size()), static_cast<uint32_t>(value.size())};
        key_.append(reinterpret_cast<const char*>(&mark), sizeof mark).append(name).append(value);
    }
}

RefPtr<ElementStyle> KHtmlCellAttrCache::FindStyleOf(const Node& element, ElementStyle* parent, const HtmlLexer& lexer,
                                                     size_t place) {
    if (!parent)
        return KnownStyleOf(element, parent, lexer);
    if (!parent->recentChildren)
        parent->recentChildren =
            std::make_unique<std::array<ElementStyle::RecentChild, ElementStyle::kRecentChildren>>();
    // Places 16 apart share a slot, so place 17 overwrites what place 1 left. The loser only falls
    // back to the lookup by key.
    ElementStyle::RecentChild& recent = (*parent->recentChildren)[place % ElementStyle::kRecentChildren];
    RefPtr<ElementStyle> style = KnownStyleOf(element, parent, lexer);
    // This has to follow KnownStyleOf, which may forget all styles and so raise the generation
    // that is stored here.
    Remember(recent, element, *style);
    return style;
}

void KHtmlCellAttrCache::Remember(ElementStyle::RecentChild& recent, const Node& element, ElementStyle& style) {
    recent.style = &style;
    recent.generation = generation_;
    recent.name = element.name;
    size_t count = 0;
    for (const AttrValue* attribute = element.attributes; attribute; attribute = attribute->next) {
        if (!BearsOnStyle(*attribute, element))
            continue;
        // Slots and their strings are reused from the last child. If that one had three attributes
        // and this one has two, the resize at the end drops the third, which IsGivenFor would
        // otherwise miss in the next element.
        if (count == recent.attributes.size())
            recent.attributes.emplace_back();
        ElementStyle::RecentChild::Attribute& known = recent.attributes[count++];
        known.id = attribute->id;
        known.name.assign(attribute->id == Attr::None ? attribute->name : std::string_view());
        known.value.assign(attribute->id == Attr::Href ? std::string_view() : attribute->value);
    }
    recent.attributes.resize(count);
}

RefPtr<ElementStyle> KHtmlCellAttrCache::KnownStyleOf(const Node& element, ElementStyle* parent,
                                                      const HtmlLexer& lexer) {
    BuildKey(element, parent);
    if (const auto found = known_.find(key_); found != known_.end())
        return found->second;

    RefPtr<ElementStyle> style = MakeRef<ElementStyle>();
    style->id = element.id;
    style->parent = parent;
    style->depth = parent ? parent->depth + 1 : 0;
    // The new style cannot be open yet, so this always opens the element last. Both
    // GetCurrentStyle and the attributes that NodeOf takes from styling_ depend on that.
    OpenInEngine(style.Get(), &element, lexer);
    style->computed = engine_->GetCurrentStyle();
    if (MayFormatCells(element.id))
        style->node = NodeOf(element, *style);

    // Forgetting comes before the insertion, so that the new style is held by the map under the
    // current generation. key_ still has the value from BuildKey, as nothing in between builds
    // another.
    if (known_.size() >= kMostStyles)
        ForgetStyles();
    known_.emplace(key_, style);
    return style;
}

// The element as the document builder makes it, from the attributes as the engine has just read them.
RefPtr<HtmlNode> KHtmlCellAttrCache::NodeOf(const Node& element, const ElementStyle& style) {
    RefPtr<HtmlNode> node = CreateHtmlElement(element.id);
    for (const AttrValue* attribute : styling_.Attributes()) {
        // Office writes the width of its column on every cell, spanning or not.
        if ((element.id == Html::Td && attribute->id == Attr::Width) || !BearsOnStyle(*attribute, element))
            continue;
        node->SetAttributeByName(Utf8ToWide(attribute->name), WsString(Utf8ToWide(EffectiveValue(*attribute))));
    }
    node->SetStyle(style.computed.Get());
    if (TakesPresentationalAttributes(element.id) && node->HasAttributeList())
        AppendStyleRule(*node);
    // Only inline elements are attached, so a span in a td becomes a child of the td's node. Nodes
    // belong to styles, so a parent gains a child for each new style and not for each element of
    // the page.
    if (!style.IsCell() && style.parent && style.parent->node && element.id != Html::Table && element.id != Html::Tr)
        style.parent->node->AppendChild(node.Get());
    return node;
}

// Makes the element the engine's innermost one; null closes them all.
void KHtmlCellAttrCache::OpenInEngine(ElementStyle* style, const Node* element, const HtmlLexer& lexer) {
    const size_t count = style ? style->depth + 1 : 0;
    // A style that is already open at its depth needs no opening; the loop below just closes what
    // lies deeper.
    if (style && (openInEngine_.size() < count || openInEngine_[style->depth] != style)) {
        // The call for the parent leaves exactly style->depth elements open, so the new one lands
        // at its own depth. The element's ancestors must match those of the style, as both chains
        // are climbed together.
        OpenInEngine(style->parent.Get(), element->parent, lexer);
        styling_.Open(*element, lexer);
        openInEngine_.emplace_back(style);
    }
    for (; openInEngine_.size() > count; openInEngine_.pop_back())
        engine_->PopElement();
}
