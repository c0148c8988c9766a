#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/text/text_map.h"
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
    SsXfIndex XfBeyondParent(const RFNode& node) {
        const RFNode* parent = node.Parent();
        // The usual case, a table cell in its row, needs no search.
        return !parent || parent->Id() == Html::Tr ? kSsNoXf : XfBeyondOtherParent(node);
    }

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
        uint8_t unused[3] = {};  // so that no byte is padding, and equal inputs are equal memory

        // Asked for every element, and compared as memory in a few words.
        bool operator==(const Inputs& other) const { return std::memcmp(this, &other, sizeof(Inputs)) == 0; }
    };
    static_assert(std::has_unique_object_representations_v<Inputs>);

    struct Key {
        Inputs inputs;
        WString ruleTexts;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    // The format of an element that came shortly before, with what went into it.
    struct Recent {
        Inputs inputs;
        // Copies, which keep their texts alive, of the attributes of the element's style-rule children that
        // DescribeRules spells out, with an empty one before each rule.
        std::vector<HtmlAttr> rules;
        SsXfIndex format = kSsNoXf;
        bool isFilled = false;
    };

    // Which attributes of a style rule say something about a format, known without a call for the usual ids.
    class FormatAttributes {
    public:
        FormatAttributes();
        bool Contains(Attr id) const;

    private:
        std::array<bool, 128> known_{};
    };

    struct ContainerFormat {
        SsXfIndex parent = kSsNoXf;
        SsXfIndex own = kSsNoXf;
    };

    SsXfIndex XfBeyondOtherParent(const RFNode& node);
    SsXfIndex XfOfElement(HtmlNode& element, SsXfIndex parent);
    bool RulesMatch(const HtmlNode& element, const std::vector<HtmlAttr>& rules) const;
    void CopyRules(const HtmlNode& element, std::vector<HtmlAttr>& out) const;
    SsXfIndex XfOfContainer(RFNode* container);
    Inputs InputsOf(const HtmlNode& element, SsXfIndex parent) const;
    SsXfValues Compute(const HtmlNode& element, const Inputs& inputs);
    SsXfValues PresentationalFormat(const Inputs& inputs);
    void InheritFrom(const SsXf& parent, SsXfValues& format, const Inputs& inputs);
    void ApplyTagDefault(SsXfValues& format, RFNodeID id);

    SsBook& book_;
    std::unordered_map<Key, SsXfIndex, KeyHash> known_;
    std::unordered_map<const RFNode*, ContainerFormat> containers_;
    Key key_;  // kept for its buffer
    FormatAttributes formatAttributes_;
    // A page repeats a few combinations from cell to cell. The recent ones are kept in sets by their inputs, a few to
    // a set, so that a cell finds its format by comparing its rules with those of each, without spelling them out.
    static constexpr size_t kRecentWays = 4;
    std::array<std::array<Recent, kRecentWays>, 64> recent_;
    std::array<uint8_t, 64> nextWay_{};  // the one that a new combination takes, in turn
};

}  // namespace spreadsheet
