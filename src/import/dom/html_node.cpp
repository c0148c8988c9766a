/*
 * Keeps an element's attributes in one counted block and puts off copying it in two ways: elements
 * with equal lists can hold the same block, and a style rule can read the attributes of its parent
 * element in place. Methods that change a list call PrepareToChange first, which gives the element
 * a block of its own and has the rules that read from it take copies. New attributes pass through
 * OnAttributeAdded, where a subclass can pick up the value, and the lang of the html element also
 * sets the document's language.
 */
#include "import/dom/html_node.h"

#include <algorithm>
#include <new>

#include "base/check.h"
#include "base/names/name_tables.h"
#include "base/objects/small_blocks.h"
#include "css/attribute.h"
#include "import/dom/document.h"
#include "import/dom/style_properties.h"

namespace {

struct LanguageTag {
    WStringView tag;
    Language language;
};

constexpr LanguageTag kLanguageTags[] = {
    {u"zh", Language::Chinese}, {u"fr", Language::French},     {u"en", Language::English}, {u"ja", Language::Japanese},
    {u"de", Language::German},  {u"it", Language::Italian},    {u"nl", Language::Dutch},   {u"el", Language::Greek},
    {u"es", Language::Spanish}, {u"pt", Language::Portuguese}, {u"ar", Language::Arabic},  {u"he", Language::Hebrew},
    {u"ru", Language::Russian}, {u"hi", Language::Hindi},      {u"ur", Language::Urdu},    {u"sa", Language::Sanskrit},
};

constexpr size_t kLanguageTagLength = 2;

bool FillsSlot(const HtmlAttr& attribute) {
    return StyleSlotOf(attribute.id).has_value();
}

// The borders are tested as a range, so the ids from BorderLeft to BorderBottom must stay together
// in the enum.
constexpr bool MayRepeat(Attr id) {
    return id == Attr::MsoDiagonalUp || id == Attr::MsoDiagonalDown ||
           (id >= Attr::BorderLeft && id <= Attr::BorderBottom);
}

}  // namespace

HtmlNode::HtmlNode(RFNodeID id) : RFNode(id) {}

HtmlNode::~HtmlNode() {
    // A rule that someone else still holds outlives the attributes that it reads.
    if (lendsSlots_) {
        for (RFNode& child : Children()) {
            // A rule that nobody else holds goes with this element, so copies for it would be
            // wasted.
            if (HtmlNode* rule = child.AsHtmlNode(); rule && rule->readsParentSlots_ && rule->IsShared())
                rule->CopySlotsOfParent();
        }
    }
    if (attributes_)
        ReleaseAttributeBlock();
}

void HtmlNode::ReleaseAttributeBlock() {
    if (--attributes_->references == 0) {
        DestroyAttributes(0);
        FreeAttributeBlock(attributes_);
    }
    attributes_ = nullptr;
}

void HtmlNode::ShareAttributesOf(const HtmlNode& equal) {
    if (equal.attributes_ == attributes_ || !equal.attributes_)
        return;
    if (attributes_)
        ReleaseAttributeBlock();
    attributes_ = equal.attributes_;
    ++attributes_->references;
}

void HtmlNode::SetAttributesAs(const HtmlNode& equal) {
    PrepareToChange();
    hasAttributeList_ = true;
    ShareAttributesOf(equal);
    for (const HtmlAttr& attribute : OwnAttributes()) {
        if (attribute.id == Attr::Lang && Id() == Html::Html)
            NotePageLanguage(attribute.value);
        // Sharing skips SetAttribute, so the hook is called here; without it a cell would keep its
        // spans of 1.
        OnAttributeAdded(attribute.id, attribute.value);
    }
}

void HtmlNode::DestroyAttributes(size_t from) {
    HtmlAttr* items = attributes_->Items();
    for (size_t index = from; index < attributes_->size; ++index)
        items[index].~HtmlAttr();
    attributes_->size = static_cast<uint32_t>(from);
}

void HtmlNode::ResizeAttributeBlock(size_t capacity) {
    const size_t size = attributes_ ? attributes_->size : 0;
    CheckOrThrow(capacity <= UINT32_MAX, E_OUTOFMEMORY);
    auto* block = static_cast<AttributeBlock*>(small_blocks::Allocate(BytesOfAttributeBlock(capacity)));
    block->size = static_cast<uint32_t>(size);
    block->capacity = static_cast<uint32_t>(capacity);
    block->references = 1;
    if (attributes_) {
        // A shared list is copied; one of this element's own is moved.
        HtmlAttr* items = attributes_->Items();
        // With other holders the old items must stay intact. A sole holder may empty them, since
        // ReleaseAttributeBlock then destroys them.
        const bool isShared = attributes_->references > 1;
        for (size_t index = 0; index < size; ++index) {
            if (isShared)
                new (&block->Items()[index]) HtmlAttr(items[index]);
            else
                new (&block->Items()[index]) HtmlAttr(std::move(items[index]));
        }
        ReleaseAttributeBlock();
    }
    attributes_ = block;
}

void HtmlNode::FreeAttributeBlock(AttributeBlock* block) {
    small_blocks::Free(block, BytesOfAttributeBlock(block->capacity));
}

void HtmlNode::ReadSlotsOfParent() {
    auto* parent = NodeCast<HtmlNode>(Parent());
    // The parent must hold its attributes itself: readers look one level up, so in a chain of
    // rules they would find nothing.
    CheckOrThrow(parent && !attributes_ && !parent->readsParentSlots_, E_UNEXPECTED);
    readsParentSlots_ = true;
    parent->lendsSlots_ = true;
}

bool HtmlNode::ParentFillsSlots() const {
    return std::ranges::any_of(AttributesWithSlots(), FillsSlot);
}

// The copies are made as they were when the rule began to read them, as the parent's have not changed since.
void HtmlNode::CopySlotsOfParent() {
    // Cleared first, because ReserveAttributes and SetAttribute below call PrepareToChange, which
    // would otherwise come back here without end.
    readsParentSlots_ = false;
    const std::span<const HtmlAttr> lent = static_cast<const HtmlNode*>(Parent())->OwnAttributes();
    ReserveAttributes(std::ranges::count_if(lent, FillsSlot));
    for (const HtmlAttr& attribute : lent) {
        if (FillsSlot(attribute))
            SetAttribute(attribute.id, attribute.value, /*append=*/true);
    }
}

void HtmlNode::PrepareToChange() {
    if (attributes_ && attributes_->references > 1)
        ResizeAttributeBlock(attributes_->capacity);
    if (readsParentSlots_)
        CopySlotsOfParent();
    // The rules copy while the old values are still there. After this no child reads from here, so
    // the flag stays down until ReadSlotsOfParent sets it again.
    if (lendsSlots_) {
        lendsSlots_ = false;
        for (RFNode& child : Children()) {
            if (HtmlNode* rule = child.AsHtmlNode(); rule && rule->readsParentSlots_)
                rule->CopySlotsOfParent();
        }
    }
}

// Has to run while Parent() still leads to the element whose attributes are copied.
void HtmlNode::BeforeLeavingParent() {
    if (readsParentSlots_)
        CopySlotsOfParent();
}

void HtmlNode::ReserveAttributes(size_t count) {
    PrepareToChange();
    if (count > (attributes_ ? attributes_->capacity : 0))
        ResizeAttributeBlock(count);
}

// Closes the gaps in place and keeps the order: when B is removed from B, A, B, C, A moves to 0
// and C to 1, and the two items left at the end are destroyed.
void HtmlNode::RemoveAttribute(Attr id) {
    PrepareToChange();
    if (!attributes_)
        return;
    HtmlAttr* items = attributes_->Items();
    size_t kept = 0;
    for (size_t index = 0; index < attributes_->size; ++index) {
        if (items[index].id == id)
            continue;
        if (kept != index)
            items[kept] = std::move(items[index]);
        ++kept;
    }
    DestroyAttributes(kept);
}

void HtmlNode::SetAttribute(Attr id, WsString value, bool append) {
    PrepareToChange();
    hasAttributeList_ = true;
    if (id == Attr::None)
        return;
    if (id == Attr::Lang && Id() == Html::Html)
        NotePageLanguage(value);

    const size_t size = attributes_ ? attributes_->size : 0;
    // Appending a second left border keeps both, in order; a second lang replaces the value of the
    // first.
    if (!append || !MayRepeat(id)) {
        for (HtmlAttr& attribute : std::span(attributes_ ? attributes_->Items() : nullptr, size)) {
            if (attribute.id == id) {
                attribute.value = std::move(value);
                return;
            }
        }
    }
    // The room doubles, as a vector's would.
    if (size == (attributes_ ? attributes_->capacity : 0))
        ResizeAttributeBlock(std::max<size_t>(1, size * 2));
    // Room past the size is raw memory, so the item is constructed there rather than assigned.
    HtmlAttr* added = new (&attributes_->Items()[size]) HtmlAttr{id, std::move(value)};
    ++attributes_->size;
    OnAttributeAdded(id, added->value);
}

void HtmlNode::SetAttributeByName(WStringView name, WsString value) {
    SetAttribute(GetAttributeId(name), std::move(value), true);
}

void HtmlNode::SetStyle(cssengine::Attribute* style) {
    style_ = style;
}

void HtmlNode::NotePageLanguage(WStringView tag) {
    auto* document = NodeCast<RFDocument>(Parent());
    // Takes effect once the html element stands in its document. "en-GB" matches "en"; a tag that
    // matches none sets None, while one under two characters leaves the language as it was.
    if (!document || tag.size() < kLanguageTagLength)
        return;
    document->language = Language::None;
    for (const LanguageTag& known : kLanguageTags) {
        if (tag.starts_with(known.tag))
            document->language = known.language;
    }
}
