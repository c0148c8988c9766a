#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "frame/base/text/text_map.h"
#include "import/model/records/ss_book.h"

namespace spreadsheet {

// Works out the cell formats of the nodes of one body. A page has few formats and many nodes, so each combination of
// a style, attributes and a parent's format is converted only once.
class NodeFormats {
public:
    explicit NodeFormats(SsBook& book) : book_(book) {}

    // The node's format, or kSsNoXf for an element that has none. An element keeps the index for its children.
    // `enclosing` is the nearest format around the node in its cell; it reaches through elements that have none.
    SsXfIndex XfOfNode(RFNode& node, SsXfIndex enclosing = kSsNoXf);

    // For a node that is a worksheet cell by itself inside an element without a format, such as center: the nearest
    // format around it, as far out as its table cell. Otherwise kSsNoXf.
    SsXfIndex XfBeyondParent(const RFNode& node);

private:
    // What goes into an element's format besides its style-rule children.
    struct Inputs {
        const cssengine::Attribute* style = nullptr;
        RFNodeID id = RFNodeID::None;
        SsXfIndex parent = kSsNoXf;
        uint16_t fontPoints = 0;
        ov::HAlign alignment = ov::HAlign::General;
        bool isLink = false;
        bool wrapsByDefault = false;

        bool operator==(const Inputs&) const = default;
    };

    struct Key {
        Inputs inputs;
        WString ruleTexts;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    // What an element's style-rule children say about its format: the attributes that DescribeRules spells out, and
    // a null entry before each rule. Equal lists give equal texts.
    using RuleAttributes = std::vector<const HtmlAttr*>;

    // The format of an element that came shortly before, with what went into it.
    struct Recent {
        Inputs inputs;
        std::vector<HtmlAttr> rules;  // copies, which keep their texts alive
        SsXfIndex format = kSsNoXf;
        bool isFilled = false;

        bool Matches(const Inputs& other, const RuleAttributes& otherRules) const;
    };

    struct ContainerFormat {
        SsXfIndex parent = kSsNoXf;
        SsXfIndex own = kSsNoXf;
    };

    SsXfIndex XfOfElement(HtmlNode& element, SsXfIndex parent);
    SsXfIndex XfOfContainer(RFNode* container);
    Inputs InputsOf(const HtmlNode& element, SsXfIndex parent) const;
    SsXfValues Compute(const HtmlNode& element, const Inputs& inputs);
    SsXfValues PresentationalFormat(const Inputs& inputs);
    void InheritFrom(const SsXf& parent, SsXfValues& format, const Inputs& inputs);
    void ApplyTagDefault(SsXfValues& format, RFNodeID id);

    SsBook& book_;
    std::unordered_map<Key, SsXfIndex, KeyHash> known_;
    std::unordered_map<const RFNode*, ContainerFormat> containers_;
    Key key_;               // kept for its buffer
    RuleAttributes rules_;  // kept for its buffer
    // A page repeats a few combinations from cell to cell: each recent one keeps the slot that its inputs and the
    // texts of its rules give, so that a cell finds its format without spelling out its rules.
    std::array<Recent, 256> recent_;
};

}  // namespace spreadsheet
