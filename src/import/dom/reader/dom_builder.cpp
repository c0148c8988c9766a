/*
 * Turns reader events into a tree, with a stack of open elements whose innermost one receives new
 * children. Attributes sent singly wait in a buffer until an event of another kind, and then reach
 * their element together, where a list equal to a recent element's is shared instead of built.
 * Conditional comments and style text start a nested reader that feeds its events back into this
 * same builder, with its own state saved and restored around it. StartDocument has to come first,
 * as elements and nested readers are refused without a session.
 */
#include "import/dom/reader/dom_builder.h"

#include "base/names/name_tables.h"
#include "base/text/text_map.h"
#include "css/css_parser.h"
#include "import/dom/html_elements.h"
#include "import/dom/reader/conditional_comment.h"
#include "import/dom/reader/reader_factory.h"
#include "import/dom/text_node.h"
#include "parser/html/node.h"

namespace {

// Each level of comments within comments holds its own copies of nearly the same text.
constexpr int kMaxReaderNesting = 4;

// The namespaced names are consulted only when the plain table answers with its placeholder for an
// unknown id.
WStringView TagOf(RFNodeID id) {
    const WStringView name = GetElementName(id);
    return name == u"(Unknown)" ? GetNamespacedElementName(id) : name;
}

// For the elements of islands, whose reader knows nothing of styles.
void ComputeStyle(HtmlNode& element, cssengine::CSSParser& engine) {
    if (!element.GetAttribute(Attr::Class) && !element.GetAttribute(Attr::Id) && !element.GetAttribute(Attr::Style))
        return;
    engine.PushElement(TagOf(element.Id()));
    engine.SetElementAttributes(element.AttributeText(Attr::Class), element.AttributeText(Attr::Id),
                                element.AttributeText(Attr::Style));
    element.SetStyle(engine.PopElement().Get());
}

}  // namespace

RFDocument* KHtmlDomBuilder::StartDocument(SaxParseSession& session) {
    // Must run before the document is replaced: the pending element and the recent lists are bare
    // pointers into the old one.
    Abort();
    session_ = &session;
    document_ = MakeRef<RFDocument>();
    return document_.Get();
}

void KHtmlDomBuilder::Abort() {
    // The pending attributes go to their element while the document still holds it. The document
    // itself is kept, so GetDocument still returns it after EndDocument, which is just this call.
    // The CSS engine is forgotten with the rest of the reading state.
    CommitAttributes();
    session_ = nullptr;
    open_.clear();
    reading_ = {};
    recentLists_ = {};
    recentTexts_ = {};
}

void KHtmlDomBuilder::StartElement(RFNodeID id) {
    CheckOrThrow(session_, E_UNEXPECTED);
    CommitAttributes();
    if (open_.size() > kMaxTreeDepth) {
        // Too deep to build, so the element is only counted, and EndElement takes the count down
        // again before it closes a real one.
        ++reading_.flattenedElements;
        return;
    }
    const RefPtr<HtmlNode> element = CreateHtmlElement(id);
    RFNode& parent = open_.empty() ? static_cast<RFNode&>(*document_) : *open_.back();
    parent.AppendChild(element.Get());
    // The stack holds no reference; the parent's keeps the element alive.
    open_.push_back(element.Get());
}

void KHtmlDomBuilder::EndElement(RFNodeID id) {
    CommitAttributes();
    // The id is not looked at here: while any flattened element is open, an end tag is taken to
    // belong to the latest of them.
    if (reading_.flattenedElements > 0) {
        --reading_.flattenedElements;
        return;
    }
    if (open_.size() <= reading_.outerElements)
        return;

    // The elements inside the one that ends stay open. The root only ends when it is the innermost.
    const auto outermost = open_.rend() - static_cast<ptrdiff_t>(std::max<size_t>(reading_.outerElements, 1));
    const auto ended = std::find_if(open_.rbegin(), outermost, [id](const HtmlNode* open) { return open->Id() == id; });
    // With html, b, i open, the end of b turns the stack into html, i, b, and closing the
    // innermost then leaves html, i. Only the stack changes, not the tree. When no element in
    // range has the id, the innermost one closes, whatever it is.
    if (ended != outermost)
        std::rotate(open_.rbegin(), ended, ended + 1);
    CloseInnermost();
}

void KHtmlDomBuilder::CloseInnermost() {
    // The style is computed from class, id and style attributes, so they must have reached the
    // element first. A style that the reader set itself is left alone.
    CommitAttributes();
    HtmlNode& element = *open_.back();
    if (!element.GetStyle() && reading_.engine)
        ComputeStyle(element, *reading_.engine);
    open_.pop_back();
}

void KHtmlDomBuilder::StartPending(HtmlNode& element) {
    if (&element != pendingElement_) {
        CommitAttributes();
        pendingElement_ = &element;
    }
}

void KHtmlDomBuilder::AddPending(HtmlNode& element, Attr id, WStringView value) {
    StartPending(element);
    if (id == Attr::None) {
        pendingUnkept_ = true;
        return;
    }
    // Slots past the count are left over from earlier elements and are reused, so the count, not
    // the vector's size, says how many attributes are pending.
    if (pendingCount_ == pending_.size())
        pending_.emplace_back();
    PendingAttribute& pending = pending_[pendingCount_++];
    pending.id = id;
    pending.value.assign(value);
    pending.hash = QuickTextHash(value);
}

void KHtmlDomBuilder::GiveAttributes() {
    // The pending state is reset before anything is given, so a later commit finds nothing to
    // repeat. The span stays valid, as the slots themselves are not cleared.
    HtmlNode& element = *std::exchange(pendingElement_, nullptr);
    const std::span<const PendingAttribute> attributes(pending_.data(), std::exchange(pendingCount_, 0));
    GiveAttributes(element, attributes, std::exchange(pendingUnkept_, false));
}

// An element's first attributes are compared with those of the recent element of their hash, as they were sent. A
// list equal to them is what setting them in turn would give, as it has no id twice unless that id may repeat.
template <class Attributes>
void KHtmlDomBuilder::GiveAttributes(HtmlNode& element, const Attributes& attributes, bool hasUnkept) {
    const bool isFirst = !element.HasAttributeList();
    // The hash has to be built exactly as in ShareAttributes, from the count, then each id and
    // value in order, because both look in the same slots.
    size_t hash = std::size(attributes);
    for (const auto& attribute : attributes)
        hash = HashCombine(HashCombine(hash, static_cast<size_t>(attribute.id)), attribute.hash);
    RecentList& recent = recentLists_[hash % recentLists_.size()];
    const auto isEqual = [](const HtmlAttr& left, const auto& right) {
        return left.id == right.id && TextEquals(left.value, right.value);
    };
    // An equal hash is not enough: texts may collide, and the recent element may have gained
    // attributes since its hash was stored. So its present list is compared item by item.
    if (isFirst && !std::empty(attributes) && recent.element && recent.hash == hash && recent.element != &element &&
        std::ranges::equal(recent.element->Attributes(), attributes, isEqual)) {
        element.SetAttributesAs(*recent.element);
        return;
    }

    element.ReserveAttributes(std::size(attributes));
    for (const auto& attribute : attributes)
        element.SetAttribute(attribute.id, Shared(attribute.value, attribute.hash), /*append=*/true);
    if (hasUnkept)
        element.SetAttribute(Attr::None, {});
    // The hash is that of the attributes as sent. If setting them gave a different list, the
    // comparison above fails for later elements, and they are set in turn.
    if (isFirst && !std::empty(attributes))
        recent = {hash, &element};
    else
        ShareAttributes(element);
}

// Attributes that come after the element's first ones are rare: its whole list is hashed again.
void KHtmlDomBuilder::ShareAttributes(HtmlNode& element) {
    const std::span<const HtmlAttr> attributes = element.Attributes();
    if (attributes.empty())
        return;
    size_t hash = attributes.size();
    for (const HtmlAttr& attribute : attributes)
        hash = HashCombine(HashCombine(hash, static_cast<size_t>(attribute.id)), QuickTextHash(attribute.value));
    RecentList& recent = recentLists_[hash % recentLists_.size()];
    const auto isEqual = [](const HtmlAttr& left, const HtmlAttr& right) {
        return left.id == right.id && TextEquals(left.value, right.value);
    };
    if (recent.element && recent.hash == hash && std::ranges::equal(recent.element->Attributes(), attributes, isEqual))
        element.ShareAttributesOf(*recent.element);
    else
        recent = {hash, &element};
}

void KHtmlDomBuilder::Attribute(WStringView name, WStringView value) {
    if (HtmlNode* element = Addressee())
        AddPending(*element, GetAttributeId(name), value);
}

// An element that was already sent attributes one by one takes these after them, in the same way.
void KHtmlDomBuilder::KnownAttributes(std::span<const KnownAttributeText> attributes) {
    HtmlNode* element = Addressee();
    if (!element)
        return;
    // Joining the pending ones keeps the order in which the attributes were sent.
    if (element == pendingElement_) {
        for (const KnownAttributeText& attribute : attributes)
            AddPending(*element, attribute.id, attribute.value);
        return;
    }
    CommitAttributes();
    // The entries only view the reader's text, so they are used up within this call.
    sent_.clear();
    bool hasUnkept = false;
    for (const KnownAttributeText& attribute : attributes) {
        if (attribute.id == Attr::None)
            hasUnkept = true;
        else
            sent_.push_back({attribute.id, attribute.value, QuickTextHash(attribute.value)});
    }
    if (!sent_.empty() || hasUnkept)
        GiveAttributes(*element, sent_, hasUnkept);
}

void KHtmlDomBuilder::SetNodeStyle(cssengine::Attribute* style) {
    if (HtmlNode* element = Addressee())
        element->SetStyle(style);
}

void KHtmlDomBuilder::Characters(WStringView text) {
    CommitAttributes();
    HtmlNode* parent = Innermost();
    // Text outside any element is dropped, as is script. Text inside flattened elements is kept,
    // since this asks for the innermost element and not the addressee.
    if (!parent || parent->Id() == Html::Script)
        return;
    if (parent->Id() == Html::Style)
        Reparse(ParserKind::Css, text);
    else
        parent->AppendNew<RFTextNode>(SharedText(text));
}

void KHtmlDomBuilder::Comment(WStringView text) {
    using Kind = ConditionalComment::Kind;
    CommitAttributes();

    HtmlNode* parent = Innermost();
    if (parent && parent->Id() == Html::Script)
        return;
    const ConditionalComment comment = ParseConditionalComment(text, VmlInConditionalComments);
    if (comment.kind == Kind::Unsupported)
        return;

    // The outermost reader has nesting 0, so readers started here reach nesting 4 at most. Beyond
    // that, or at the depth limit, the comment is kept as a comment node if an element is open.
    const bool hasRoom = reading_.nesting < kMaxReaderNesting && open_.size() < kMaxTreeDepth;
    if (comment.kind != Kind::Plain && hasRoom)
        Reparse(comment.kind == Kind::Html ? ParserKind::Html : ParserKind::Xml, comment.content);
    else if (parent)
        parent->AppendNew<RFCommentNode>(text);
}

// However broken the text is, the same elements are open afterwards as before.
void KHtmlDomBuilder::Reparse(ParserKind kind, WStringView text) {
    CheckOrThrow(session_, E_UNEXPECTED);
    const std::unique_ptr<ISaxParser> reader = CreateSaxParser(kind);
    // With three elements open, the nested reader gets 3 as its floor, and its stray end tags
    // cannot close them. It starts with the outer engine but no flattened elements; the outer
    // count returns with the saved state.
    const Reading outer = std::exchange(reading_, {reading_.engine, reading_.nesting + 1, open_.size()});
    try {
        reader->ParseText(text, *this);
        // Closing what the text left open has to come before the state is restored, as it needs
        // this reader's floor and engine.
        while (open_.size() > reading_.outerElements)
            CloseInnermost();
    } catch (...) {
        reading_ = outer;
        throw;
    }
    reading_ = outer;
}

// The white space between a table's cells, and the short texts that its columns repeat, are kept once.
WsString KHtmlDomBuilder::SharedText(WStringView text) {
    constexpr size_t kLongestShared = 16;
    // Texts of up to 16 characters go through the table; longer ones get their own copy.
    if (text.size() > kLongestShared)
        return WsString(text);
    const size_t hash = QuickTextHash(text);
    return Shared(recentTexts_[hash % recentTexts_.size()], text, hash);
}

WsString KHtmlDomBuilder::Shared(WStringView value, size_t hash) {
    return Shared(recentValues_[hash % recentValues_.size()], value, hash);
}

WsString KHtmlDomBuilder::Shared(RecentText& recent, WStringView text, size_t hash) {
    // A slot remembers one text. Hashes 5 and 261 both fall in slot 5 of 256, so each displaces
    // the other, and the whole hash tells them apart before any text is read.
    if (recent.hash != hash || !TextEquals(recent.text, text))
        recent = {hash, WsString(text)};
    return recent.text;
}
