#include "import/actions/styles/style_templates.h"

#include "base/check.h"
#include "import/dom/html_elements.h"
#include "import/dom/style_collection.h"
#include "import/dom/style_properties.h"

namespace {

class KActionFmtArrDocument final : public ITsfmTemplAction {
public:
    explicit KActionFmtArrDocument(StyleCollection*& slot) : slot_(slot) {}

    void Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) override {
        auto* html = NodeCast<HtmlDocument>(&source);
        CheckOrThrow(html, E_UNEXPECTED);

        // A conditional comment can hold an html element of its own.
        StyleCollection* outer = std::exchange(slot_, &html->CreateStyleCollection());
        builder.TransformChildren(nullptr);
        slot_ = outer;
    }

private:
    StyleCollection*& slot_;
};

class KActionFmtArrStyle final : public ITsfmTemplAction {
public:
    explicit KActionFmtArrStyle(StyleCollection*& slot) : slot_(slot) {}

    void Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) override {
        if (!slot_ || !source.Parent() || source.Parent()->Id() != Html::Style)
            return;
        slot_->Register(source);
        builder.DescendIntoChildren();
    }

private:
    StyleCollection*& slot_;
};

class KActionFmtArrAny final : public ITsfmTemplAction {
public:
    void Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) override {
        // A text is offered this template alone, which does nothing with it: children that are all texts, as those of
        // most cells are, need no walk.
        const bool walksChildren = !HoldsOnlyTexts(source);
        if (TakesPresentationalAttributes(source.Id())) {
            if (auto* element = NodeCast<HtmlNode>(&source); element && element->HasAttributeList()) {
                // The rule is the element's last child either way, and nothing in this pass reads it: added after the
                // children, it is not walked.
                if (walksChildren)
                    builder.TransformChildren(nullptr);
                return AppendStyleRule(*element);
            }
        }
        if (walksChildren)
            builder.DescendIntoChildren();
    }

private:
    static bool HoldsOnlyTexts(const RFNode& node) {
        for (const RFNode& child : node.Children()) {
            if (child.Id() != RFNodeID::Text)
                return false;
        }
        return true;
    }
};

}  // namespace

bool TakesPresentationalAttributes(RFNodeID id) {
    static constexpr NodeIdSet kElements(
        {Html::Td, Html::Tr, Html::Th, Html::Table, Html::Caption, Html::A, Html::B, Html::I, Html::Span, Html::Font},
        Html::P, Html::H6);
    return kElements.Contains(id);
}

// The rule stands for the attributes that fill a style slot, as nothing else is read from it: a cell's value and its
// class stay on the cell. It reads them from the element until one of the two changes.
void AppendStyleRule(HtmlNode& element) {
    element.AppendNew<HtmlNode>(RFNodeID::StyleRule).ReadSlotsOfParent();
}

void BuildFmtArrTemplates(TsfmConfig& config, StyleCollection*& slot) {
    config.Add<KActionFmtArrDocument>(Html::Html, slot);
    config.Add<KActionFmtArrStyle>(RFNodeID::StyleRule, slot);
    config.Add<KActionFmtArrAny>(RFNodeID::AnyNode);
}
