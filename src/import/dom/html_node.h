#pragma once

#include <span>
#include <vector>

#include "base/names/attribute_id.h"
#include "import/dom/node.h"

namespace cssengine {
class Attribute;
}

// An element of a page, of any namespace, with its attributes and its computed style.
class HtmlNode : public RFNode {
public:
    struct HtmlAttr {
        Attr id;
        WsString value;
    };

    static constexpr int32_t kNoFormat = -1;

    explicit HtmlNode(RFNodeID id);

    // In the order in which they were added.
    std::span<const HtmlAttr> Attributes() const {
        if (readsParentSlots_)
            const_cast<HtmlNode*>(this)->CopySlotsOfParent();
        return OwnAttributes();
    }

    // The attributes from which a reader takes those that fill a style slot, and no others: a style rule that reads
    // its parent's gives the parent's, without taking copies of them.
    std::span<const HtmlAttr> AttributesWithSlots() const {
        return readsParentSlots_ ? static_cast<const HtmlNode*>(Parent())->OwnAttributes() : OwnAttributes();
    }

    // True once an attribute was set, even one whose name is in no table and which was therefore not kept.
    bool HasAttributeList() const { return readsParentSlots_ ? ParentFillsSlots() : hasAttributeList_; }

    // Makes this style rule, a child of an element, read that element's attributes that fill a style slot rather than
    // hold copies of them: a page has such a rule for each of its cells. The copies are taken as soon as either list
    // is about to change, the rule leaves its parent, or anything else asks for its attributes.
    void ReadSlotsOfParent();

    // Takes the attributes of an element whose attributes are equal to this one's by sharing them: the cells of a
    // table repeat a few lists over and over. Either element copies the list before its attributes change.
    void ShareAttributesOf(const HtmlNode& equal);

    // Gives this element, which has no attributes yet, a share of the list of `equal`, just as though each of them had
    // been set on it in turn.
    void SetAttributesAs(const HtmlNode& equal);

    // The first attribute with the id, or null. The pointer lasts until the next one is added.
    const HtmlAttr* GetAttribute(Attr id) const {
        for (const HtmlAttr& attribute : Attributes()) {
            if (attribute.id == id)
                return &attribute;
        }
        return nullptr;
    }

    // Its value; empty when the attribute is missing.
    WStringView AttributeText(Attr id) const {
        const HtmlAttr* attribute = GetAttribute(id);
        return attribute ? attribute->value.View() : u"";
    }

    // Replaces the value of an attribute that is there. With `append`, borders and diagonals are added once more.
    void SetAttribute(Attr id, WsString value, bool append = false);
    void SetAttributeByName(WStringView name, WsString value) override;
    HtmlNode* AsHtmlNode() final { return this; }
    void BeforeLeavingParent() final;
    void RemoveAttribute(Attr id);
    void ReserveAttributes(size_t count);

    // Null when the element has none. Equal elements share one record.
    cssengine::Attribute* GetStyle() const { return style_.Get(); }
    void SetStyle(cssengine::Attribute* style);

    // The pooled cell format that the import computed for this element; its children start from it.
    int32_t formatIndex = kNoFormat;

protected:
    ~HtmlNode() override;

    virtual void OnAttributeAdded(Attr /*id*/, WStringView /*value*/) {}

private:
    // The attributes in one block: their count and room, then the attributes themselves. A page holds an element
    // for each of its cells, so an element keeps one pointer where a vector would take three, and elements with equal
    // attributes may share one block.
    struct alignas(HtmlAttr) AttributeBlock {
        uint32_t size;
        uint32_t capacity;
        // The elements that share the block.
        uint32_t references;

        HtmlAttr* Items() { return reinterpret_cast<HtmlAttr*>(this + 1); }
    };

    static constexpr size_t BytesOfAttributeBlock(size_t capacity) {
        return sizeof(AttributeBlock) + capacity * sizeof(HtmlAttr);
    }
    static void FreeAttributeBlock(AttributeBlock* block);
    // Drops this element's share of its block.
    void ReleaseAttributeBlock();

    std::span<const HtmlAttr> OwnAttributes() const {
        return attributes_ ? std::span<const HtmlAttr>(attributes_->Items(), attributes_->size)
                           : std::span<const HtmlAttr>();
    }
    bool ParentFillsSlots() const;
    void CopySlotsOfParent();
    // Before this element's attributes or a rule's own change.
    void PrepareToChange();

    void NotePageLanguage(WStringView tag);
    // Moves the attributes into a block with room for `capacity`, at least their count.
    void ResizeAttributeBlock(size_t capacity);
    void DestroyAttributes(size_t from);

    bool hasAttributeList_ = false;
    bool readsParentSlots_ = false;
    // Some style-rule child reads this element's attributes.
    bool lendsSlots_ = false;
    AttributeBlock* attributes_ = nullptr;
    RefPtr<cssengine::Attribute> style_;
};

using HtmlAttr = HtmlNode::HtmlAttr;
