#pragma once

#include "import/dom/document.h"
#include "import/dom/html_node.h"
#include "parser/sax.h"

// Builds an HTML document from the events of a reader. The content of conditional comments, and style text that
// arrives as characters, is parsed in turn and takes the place of the comment or text.
class KHtmlDomBuilder final : public IDomBuilder {
public:
    RFDocument* StartDocument(SaxParseSession& session) override;
    void EndDocument() override { Abort(); }
    void Abort() override;
    RFDocument* GetDocument() override { return document_.Get(); }

    void StartElement(RFNodeID id) override;
    void EndElement(RFNodeID id) override;
    void Attribute(WStringView name, WStringView value) override;
    void KnownAttributes(std::span<const KnownAttributeText> attributes) override;
    void Characters(WStringView text) override;
    void Comment(WStringView text) override;
    void SetNodeStyle(cssengine::Attribute* style) override;
    void SetCssEngine(cssengine::CSSParser* engine) override { reading_.engine = engine; }

private:
    // What belongs to the innermost reader, and is put back when that is done.
    struct Reading {
        cssengine::CSSParser* engine = nullptr;
        // How many readers are around it.
        int nesting = 0;
        // The elements that were open before it started are not its to close.
        size_t outerElements = 0;
        // Elements that it opened beyond the deepest level. Their content goes to the deepest element.
        size_t flattenedElements = 0;
    };

    // An attribute that an element was sent and does not hold yet.
    struct PendingAttribute {
        Attr id = Attr::None;
        WString value;
        size_t hash = 0;
    };
    // One of the attributes that an element was sent all at once, whose text is the reader's.
    struct SentAttribute {
        Attr id;
        WStringView value;
        size_t hash;
    };

    HtmlNode* Innermost() const { return open_.empty() ? nullptr : open_.back(); }
    // The element that attributes and styles are meant for, if it was built.
    HtmlNode* Addressee() const { return reading_.flattenedElements == 0 ? Innermost() : nullptr; }
    void CloseInnermost();
    void Reparse(ParserKind kind, WStringView text);
    void StartPending(HtmlNode& element);
    void AddPending(HtmlNode& element, Attr id, WStringView value);
    void CommitAttributes() {
        if (pendingElement_)
            GiveAttributes();
    }
    void GiveAttributes();
    template <class Attributes>
    void GiveAttributes(HtmlNode& element, const Attributes& attributes, bool hasUnkept);
    WsString Shared(WStringView value, size_t hash);
    WsString SharedText(WStringView text);
    void ShareAttributes(HtmlNode& element);

    SaxParseSession* session_ = nullptr;
    RefPtr<RFDocument> document_;
    std::vector<HtmlNode*> open_;
    Reading reading_;
    // A recent text with its whole hash, which is compared first: most texts that miss were last seen long ago, and
    // their memory is cold.
    struct RecentText {
        size_t hash = 0;
        WsString text;
    };
    // An element with the whole hash of its attributes. It is not held: nothing takes a node out of the document while
    // it is built, and the slots are emptied before another document is.
    struct RecentList {
        size_t hash = 0;
        HtmlNode* element = nullptr;
    };
    static WsString Shared(RecentText& recent, WStringView text, size_t hash);

    // Recent attribute values by their hash: the cells of a table repeat a few of them over and over.
    std::array<RecentText, 256> recentValues_;
    std::array<RecentText, 256> recentTexts_;
    // Recent elements by the hash of their attributes, whose lists the next elements with equal ones share.
    std::array<RecentList, 1024> recentLists_;
    // The attributes that the innermost element has been sent one by one since the last event of another kind. They
    // reach it together, at the next such event, so that an element whose list equals a recent one takes a share of
    // that one without a copy of its own ever being made. The room is kept from one element to the next.
    HtmlNode* pendingElement_ = nullptr;
    std::vector<PendingAttribute> pending_;
    size_t pendingCount_ = 0;
    // Attributes sent all at once reach the element at once, with no copies; the room is kept.
    std::vector<SentAttribute> sent_;
    // Some attribute had a name that no table holds: the element has a list, but the attribute is not kept.
    bool pendingUnkept_ = false;
};
