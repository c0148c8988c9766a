#pragma once

#include <span>
#include <vector>

#include "frame/base/names/attribute_id.h"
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
    std::span<const HtmlAttr> Attributes() const { return attributes_; }

    // True once an attribute was set, even one whose name is in no table and which was therefore not kept.
    bool HasAttributeList() const { return hasAttributeList_; }

    // The first attribute with the id, or null. The pointer lasts until the next one is added.
    const HtmlAttr* GetAttribute(Attr id) const {
        for (const HtmlAttr& attribute : attributes_) {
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
    void RemoveAttribute(Attr id) {
        std::erase_if(attributes_, [id](const HtmlAttr& attribute) { return attribute.id == id; });
    }
    void ReserveAttributes(size_t count) { attributes_.reserve(count); }

    // Null when the element has none. Equal elements share one record.
    cssengine::Attribute* GetStyle() const { return style_.Get(); }
    void SetStyle(cssengine::Attribute* style);

    // The pooled cell format that the import computed for this element; its children start from it.
    int32_t formatIndex = kNoFormat;

protected:
    ~HtmlNode() override;

    virtual void OnAttributeAdded(Attr /*id*/, WStringView /*value*/) {}

private:
    void NotePageLanguage(WStringView tag);

    bool hasAttributeList_ = false;
    std::vector<HtmlAttr> attributes_;
    RefPtr<cssengine::Attribute> style_;
};

using HtmlAttr = HtmlNode::HtmlAttr;
