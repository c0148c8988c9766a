#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/text/text_map.h"
#include "import/dom/reader/element_styling.h"
#include "import/stream/format/element_style.h"

// Stands between the page and the CSS engine, so that the cascade runs once for each distinct list of attributes and
// not once for each cell. The engine is told what the document builder tells it, and so gives the same styles.
class KHtmlCellAttrCache {
public:
    KHtmlCellAttrCache() : engine_(CreateCSSParser()), styling_(*engine_) {}

    void SetBaseUrl(WStringView url) { engine_->SetBaseUrl(url); }
    void SetPageCodePage(UINT codePage) { engine_->SetPageCodePage(codePage); }
    void AddStyleSheet(WStringView text);
    // Loads the style sheet that the link element names, if it names one.
    void FollowLink(const Node& link, const HtmlLexer& lexer);

    // The rule of the style sheets with this selector, in any case; null when there is none.
    RefPtr<cssengine::Attribute> RuleNamed(WStringView selector) const;

    // `parent` is the style of the element's parent, null for the root. `place` counts the siblings before it, as far
    // as the caller knows them.
    // Rows mostly have the attributes of the row before, and cells those of the cell above, which spares building the
    // key; every element asks, so that much is in line.
    RefPtr<stream::ElementStyle> StyleOf(const Node& element, stream::ElementStyle* parent, const HtmlLexer& lexer,
                                         size_t place = 0) {
        if (parent && parent->recentChildren) {
            const auto& recent = (*parent->recentChildren)[place % stream::ElementStyle::kRecentChildren];
            if (IsGivenFor(recent, element))
                return recent.style;
        }
        return FindStyleOf(element, parent, lexer, place);
    }

private:
    enum class Bearing : uint8_t { Unknown, Bears, DoesNot };
    // The ids of the attributes that a page may have are far below this.
    static constexpr size_t kMostMemoisedIds = 4096;

    // An attribute with an id has the one name, so what its name says is worked out once.
    bool BearsOnStyle(const AttrValue& attribute, const Node& element) {
        if (element.id == Html::Font)
            return true;
        const auto index = static_cast<size_t>(attribute.id);
        if (index < bearsOnStyle_.size() && bearsOnStyle_[index] != Bearing::Unknown) [[likely]]
            return bearsOnStyle_[index] == Bearing::Bears;
        return LearnBearing(attribute);
    }
    bool LearnBearing(const AttrValue& attribute);
    // The style of an element that the recent child at its place was not given for.
    RefPtr<stream::ElementStyle> FindStyleOf(const Node& element, stream::ElementStyle* parent, const HtmlLexer& lexer,
                                             size_t place);
    RefPtr<stream::ElementStyle> KnownStyleOf(const Node& element, stream::ElementStyle* parent,
                                              const HtmlLexer& lexer);
    // The styles that were worked out before no longer hold.
    void ForgetStyles();
    // Whether the child was given its style for the same name and the same attributes, as equal keys would say.
    bool IsGivenFor(const stream::ElementStyle::RecentChild& recent, const Node& element) {
        if (recent.generation != generation_ || recent.name != element.name)
            return false;
        size_t matched = 0;
        for (const AttrValue* attribute = element.attributes; attribute; attribute = attribute->next) {
            if (!BearsOnStyle(*attribute, element))
                continue;
            if (matched == recent.attributes.size())
                return false;
            const stream::ElementStyle::RecentChild::Attribute& known = recent.attributes[matched++];
            if (known.id != attribute->id || (attribute->id == Attr::None && known.name != attribute->name) ||
                (attribute->id != Attr::Href && known.value != attribute->value))
                return false;
        }
        return matched == recent.attributes.size();
    }
    void Remember(stream::ElementStyle::RecentChild& recent, const Node& element, stream::ElementStyle& style);
    void BuildKey(const Node& element, const stream::ElementStyle* parent);
    void OpenInEngine(stream::ElementStyle* style, const Node* element, const HtmlLexer& lexer);
    RefPtr<HtmlNode> NodeOf(const Node& element, const stream::ElementStyle& style);

    std::unique_ptr<cssengine::CSSParser> engine_;
    ElementStyling styling_;
    // The elements that are open in the engine, which lags behind the page for as long as all styles are known.
    std::vector<RefPtr<stream::ElementStyle>> openInEngine_;
    TextMap<RefPtr<stream::ElementStyle>, std::string> known_;
    std::string key_;
    // By attribute id.
    std::vector<Bearing> bearsOnStyle_;
    // Counts the times that the known styles were forgotten, which ends what each style remembers of its children.
    uint32_t generation_ = 1;
};
