#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/base/text/text_map.h"
#include "import/dom/reader/element_styling.h"
#include "import/stream/format/element_style.h"

// Stands between the page and the CSS engine, so that the cascade runs once for each distinct list of attributes and
// not once for each cell. The engine is told what the document road tells it, and so gives the same styles.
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
    RefPtr<stream::ElementStyle> StyleOf(const Node& element, stream::ElementStyle* parent, const HtmlLexer& lexer,
                                         size_t place = 0);

private:
    enum class Bearing : uint8_t { Unknown, Bears, DoesNot };
    // The ids of the attributes that a page may have are far below this.
    static constexpr size_t kMostMemoisedIds = 4096;

    bool BearsOnStyle(const AttrValue& attribute, const Node& element);
    bool LearnBearing(const AttrValue& attribute);
    RefPtr<stream::ElementStyle> KnownStyleOf(const Node& element, stream::ElementStyle* parent,
                                              const HtmlLexer& lexer);
    // The styles that were worked out before no longer hold.
    void ForgetStyles();
    bool IsGivenFor(const stream::ElementStyle::RecentChild& recent, const Node& element);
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
