#include "import/dom/reader/html_parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/text/ascii.h"
#include "import/dom/document.h"
#include "import/dom/reader/element_styling.h"
#include "import/dom/reader/page_start.h"
#include "import/dom/reader/section_stack.h"
#include "import/dom/reader/wide_names.h"
#include "nvo/streams.h"
#include "parser/decode/utf8_conversion.h"
#include "parser/html/parse_html.h"

namespace {

enum class Extent { Page, Fragment };

// Sends the nodes of a repaired tree.
class TreeWalker {
public:
    TreeWalker(HtmlLexer& lexer, cssengine::CSSParser& engine, ISaxAccepter& target, Extent extent)
        : lexer_(lexer), engine_(engine), target_(target), extent_(extent), styling_(engine) {}

    // The tree is taken apart as it is read, so that the document grows into the memory that the tree gives up.
    void Run() {
        target_.SetCssEngine(&engine_);
        lexer_.Nodes().ReleaseAsFreed();
        WalkChildren(lexer_.MutableRoot());
    }

private:
    // A child goes once the one after it has been read too, since an element looks at the node before it.
    void WalkChildren(Node& parent) {
        Node* read = nullptr;
        for (Node* child = parent.firstChild; child; child = child->next) {
            Walk(*child);
            if (read)
                DeleteFirstChild(parent);
            read = child;
        }
        if (read)
            DeleteFirstChild(parent);
    }

    void DeleteFirstChild(Node& parent) {
        Node& first = *parent.firstChild;
        parent.firstChild = first.next;
        if (first.next)
            first.next->previous = nullptr;
        else
            parent.lastChild = nullptr;
        first.next = nullptr;
        first.parent = nullptr;
        lexer_.Nodes().Delete(first);
    }

    void Walk(Node& node) {
        switch (node.type) {
        case Node::Type::Text:
            return EmitText(node, /*isComment=*/false);
        case Node::Type::Comment:
            return EmitText(node, /*isComment=*/true);
        case Node::Type::CData:
            return EmitText(node, lexer_.Options().escapeCdata);
        case Node::Type::Section:
            return sections_.HandleSection(lexer_.TextOf(node));
        case Node::Type::StartTag:
        case Node::Type::StartEndTag:
            return IsSent(node) ? WalkElement(node) : WalkChildren(node);
        default:
            return;
        }
    }

    bool IsSent(const Node& element) const {
        if (sections_.SkipsElements())
            return false;
        if (!element.implicit)
            return true;
        if (element.id == Html::Html || element.id == Html::Head || element.id == Html::Body)
            return extent_ == Extent::Page;
        // The parser gives every empty row a cell.
        return element.id != Html::Td || element.firstChild;
    }

    [[gnu::always_inline]] void EmitText(const Node& node, bool isComment) {
        if (!isComment && sections_.DropsText())
            return;
        const WStringView text = Widen(lexer_.TextOf(node));
        if (node.parent->id == Html::Style)
            engine_.ParseStyleSheet(text);
        else if (node.parent->id == Html::Script)
            return;
        else if (isComment)
            target_.Comment(text);
        else
            target_.Characters(text);
    }

    void WalkElement(Node& element) {
        target_.StartElement(element.id);
        if (element.id == Html::Style) {
            WalkChildren(element);
            SendNewRules();
        } else {
            styling_.Open(element, lexer_);
            ProcessAttributes(element);
            WalkChildren(element);
            target_.SetNodeStyle(engine_.PopElement().Get());
        }
        target_.EndElement(element.id);
    }

    // The values are widened side by side into room of the walker's own, which holds them all until the call ends.
    void ProcessAttributes(const Node& element) {
        // Office writes the width of its column on every cell, spanning or not.
        const auto isSent = [&](const AttrValue* attribute) {
            return element.id != Html::Td || attribute->id != Attr::Width;
        };
        size_t room = 0;
        for (const AttrValue* attribute : styling_.Attributes())
            room += attribute->value.size();
        // A value has no more units than bytes.
        values_.resize(room);
        sent_.clear();
        char16_t* units = values_.data();
        for (const AttrValue* attribute : styling_.Attributes()) {
            if (!isSent(attribute))
                continue;
            const WStringView value = WidenInto(units, EffectiveValue(*attribute));
            sent_.push_back({attribute->id, names_.Of(attribute->name), value});
            units += value.size();
        }
        target_.KnownAttributes(sent_);
    }

    // A selector keeps the style with which it is first collected, so no rule needs to be sent twice.
    void SendNewRules() {
        for (const RefPtr<cssengine::Attribute>& rule : engine_.GetRules(sentRules_)) {
            target_.StartElement(RFNodeID::StyleRule);
            target_.SetNodeStyle(rule.Get());
            target_.EndElement(RFNodeID::StyleRule);
            ++sentRules_;
        }
    }

    // The view lasts until the next call. Most values and texts of a table are short and ASCII: those are widened
    // here into room of the walker's own, the others by the runtime.
    WStringView Widen(std::string_view utf8) {
        if (utf8.size() <= shortText_.size() && WidenAscii(utf8, shortText_.data()))
            return {shortText_.data(), utf8.size()};
        text_.clear();
        AppendWide(text_, utf8);
        return text_;
    }

    // Widens into `units`, which has room for a unit for each byte.
    WStringView WidenInto(char16_t* units, std::string_view utf8) {
        if (WidenAscii(utf8, units))
            return {units, utf8.size()};
        text_.clear();
        AppendWide(text_, utf8);
        std::ranges::copy(text_, units);
        return {units, text_.size()};
    }

    HtmlLexer& lexer_;
    cssengine::CSSParser& engine_;
    ISaxAccepter& target_;
    Extent extent_;
    ElementStyling styling_;
    SectionStack sections_;
    size_t sentRules_ = 0;
    WideNames<html::AttributeName> names_;
    WString text_;
    std::array<char16_t, 64> shortText_;
    WString values_;
    std::vector<KnownAttributeText> sent_;
};

// The cleaning parser throws bare numbers.
template <class Parse>
std::unique_ptr<HtmlLexer> Repair(Parse parse) {
    try {
        return parse();
    } catch (int code) {
        throw vy_exception{code == kHtmlParseOutOfMemory ? E_OUTOFMEMORY : E_FAIL};
    }
}

}  // namespace

HRESULT KHtmlParser::Parse(IStream& source, ISaxAccepter& target) {
    KComPtr<IStream> page;
    UINT codePage = 0;
    ThrowIfFailed(ConvertStreamToUtf8(&source, page.Put(), &codePage));
    engine_->SetPageCodePage(codePage);

    uint64_t pageBytes = 0;
    ThrowIfFailed(source.Seek(0, STREAM_SEEK_END, &pageBytes));
    const std::string sourceUrl = ReadSourceUrl(*page);
    ThrowIfFailed(page->Seek(static_cast<int64_t>(FindPageStart(*page)), STREAM_SEEK_SET, nullptr));
    const std::unique_ptr<HtmlLexer> lexer = Repair([&] { return ParseHtmlStream(*page); });
    page.Reset();

    if (!sourceUrl.empty())
        engine_->SetBaseUrl(Utf8ToWide(sourceUrl));
    TreeWalker(*lexer, *engine_, target, Extent::Page).Run();

    auto* builder = dynamic_cast<IDomBuilder*>(&target);
    if (RFDocument* document = builder ? builder->GetDocument() : nullptr) {
        if (!sourceUrl.empty())
            document->SetBasePath(sourceUrl);
        document->sourceSize = {pageBytes, engine_->LinkedLength(), engine_->RuleCount()};
    }
    return S_OK;
}

HRESULT KHtmlParser::ParseFile(WStringView path, ISaxAccepter& target) {
    KComPtr<IStream> file;
    if (const HRESULT opened = _XCreateStreamOnFile(WString(path).c_str(), STGM_SHARE_DENY_NONE, file.Put());
        FAILED(opened))
        return opened;
    engine_->SetBaseUrl(path);
    return Parse(*file, target);
}

HRESULT KHtmlParser::ParseText(WStringView text, ISaxAccepter& target) {
    const std::string utf8 = WideToUtf8(text);
    const std::unique_ptr<HtmlLexer> lexer = Repair([&] { return ParseHtmlText(utf8); });
    // A page can hold thousands of pieces, and each would load its sheets anew for the sake of a few elements.
    engine_->IgnoreLinkedSheets();
    TreeWalker(*lexer, *engine_, target, Extent::Fragment).Run();
    return S_OK;
}
