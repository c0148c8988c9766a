/*
 * Joins the rule store, the cascade and the sheet loader behind the CSSParser interface. Style
 * sheet text goes into the store, and its imports go to the loader, which hands each sheet that it
 * loads back to ParseStyleSheet. Elements go to the cascade, which is built over the same store.
 * Each way of opening an element first completes the one already open, then resolves style
 * parents, then pushes, and that order has to be kept.
 */
#include "css/css_parser.h"

#include "css/cascade/cascade.h"
#include "css/loading/sheet_loader.h"
#include "css/values/grammar.h"

namespace cssengine {
namespace {

// Stored first and by the same path as a page's rules, so a page's "h1{color:red}" is merged over
// the h1 here and keeps its bold weight.
constexpr WStringView kDefaultSheet =
    u"h1{display: block;font-size: 2em;font-weight: bold;margin: .67em 0;}"
    u"h2{display: block;font-size: 1.5em;font-weight: bold;margin: .83em 0;}"
    u"h3{display: block;font-size: 1.17em;font-weight: bold;margin: 1em 0;}"
    u"h4{display: block;font-size: 1em;font-weight: bold;margin: 1.33em 0;}"
    u"h5{display: block;font-size: 0.83em;font-weight: bold;margin: 1.67em 0;}"
    u"h6{display: block;font-size: 0.67em;font-weight: bold;margin: 2.33em 0;}"
    u"b,strong{font-weight: bold;}"
    u"var,address,i,cite,em{font-style: italic;}"
    u"u{text-decoration: underline;}"
    u"center{text-align:center;}"
    u"ol,ul,dir,menu,dd{margin-left:40px;}"
    u"s,strike,del{text-decoration:line-through;}"
    u"sub{vertical-align: sub;}"
    u"sup{vertical-align: super;}"
    u"th{font-weight: bolder; text-align: center;}";

// What an @import statement refers to: url(a.css), url("a.css") or "a.css".
WStringView ImportedReference(WStringView statement) {
    const WStringView inUrl = ExtractBetween(statement, u"url(", u")");
    const WStringView text = inUrl.empty() ? statement : inUrl;
    const size_t quote = text.find_first_of(u"\"'");
    // Without url( ) only a quoted name counts; with neither, the answer is empty and the loader
    // refuses it. A later quote, as in url(a'b.css), belongs to the name.
    if (quote == WStringView::npos || (!inUrl.empty() && quote > 0))
        return inUrl;
    return ExtractBetween(text, text.substr(quote, 1), text.substr(quote, 1));
}

class CSSParserImpl final : public CSSParser {
public:
    CSSParserImpl() { rules_.AddRules(kDefaultSheet); }

    void SetBaseUrl(WStringView url) override { loader_.SetBaseUrl(url); }
    void SetPageCodePage(UINT codePage) override { loader_.SetPageCodePage(codePage); }

    void ParseStyleSheet(WStringView text) override {
        // The open element takes its first step under the rules that it was opened under.
        cascade_.OpenTop();
        const WString sheet = StripCommentMarkup(text);
        // The sheet's own rules go in before its imports, so an imported rule with the same
        // selector lays its values over them.
        rules_.AddRules(sheet);
        for (WStringView piece : SplitByString(sheet, u";")) {
            // The 0 names no charset, so the loader takes that of the sheet being parsed, or else
            // the page's. A failed import does not stop the loop.
            if (const size_t start = piece.find(u"@import"); start != WStringView::npos)
                ImportStyleSheet(ImportedReference(piece.substr(start)), 0);
        }
    }

    HRESULT ImportStyleSheet(WStringView href, UINT codePage) override {
        return followsLinks_ ? loader_.Load(href, codePage, *this) : E_FAIL;
    }

    void IgnoreLinkedSheets() override { followsLinks_ = false; }
    size_t LinkedLength() const override { return loader_.LoadedLength(); }
    size_t RuleCount() const override { return rules_.Count(); }

    void PushElement(WStringView tag) override {
        cascade_.OpenTop();
        // Left until an element opens, so that a rule may name a parent from a sheet added after
        // its own. A name still unknown by then is dropped.
        rules_.ResolveStyleParents();
        cascade_.Push(tag);
    }

    void OpenElement(WStringView tag, const HashedStyleTexts& texts) override {
        cascade_.OpenTop();
        rules_.ResolveStyleParents();
        if (!cascade_.PushKnown(tag, texts)) {
            cascade_.Push(tag);
            SetElementAttributes(texts);
        }
    }

    void OpenElement(WStringView tag, const HashedStyleTexts& texts, RememberedOpening& last) override {
        OpenElement(tag, texts);
        cascade_.RememberTop(last);
    }

    bool OpenRemembered(const HashedStyleTexts& texts, const RememberedOpening& last) override {
        cascade_.OpenTop();
        // Has to come before `last` is tried: resolving changes the rules' revision, and `last`
        // holds only for the rules that it was kept under.
        rules_.ResolveStyleParents();
        return cascade_.PushRemembered(texts, last);
    }

    using CSSParser::SetElementAttributes;
    HRESULT SetElementAttributes(const HashedStyleTexts& texts) override {
        const DomPathEntry* element = cascade_.Top();
        if (!element)
            return E_FAIL;
        // A basefont element's declarations are meant for the font elements that follow it.
        const bool isForFonts = element->tag->Is(TagKind::Basefont) && !texts.declarations.empty();
        if (!isForFonts) {
            cascade_.SetAttributes(texts, basefontSize_);
            return S_OK;
        }
        cascade_.SetAttributes(HashedStyleTexts::Of(texts.classes, texts.id, {}), basefontSize_);
        // Closing the basefont element undoes neither the stored rule nor the new basefontSize_;
        // both last until something replaces them.
        ParseStyleSheet(BasefontRule(texts.declarations, basefontSize_));
        return S_OK;
    }

    RefPtr<Attribute> PopElement() override { return cascade_.Top() ? cascade_.Pop() : nullptr; }

    RefPtr<Attribute> GetCurrentStyle() const override { return cascade_.Top() ? cascade_.CurrentStyle() : nullptr; }

    std::vector<RefPtr<Attribute>> GetRules(size_t firstRule) const override { return rules_.GetRules(firstRule); }

private:
    // Must stay declared before cascade_, which is constructed from it.
    RuleStore rules_;
    // Answering the current style may complete it.
    mutable Cascade cascade_{rules_};
    SheetLoader loader_;
    bool followsLinks_ = true;
    int basefontSize_ = kDefaultBasefontSize;
};

}  // namespace
}  // namespace cssengine

std::unique_ptr<cssengine::CSSParser> CreateCSSParser() {
    return std::make_unique<cssengine::CSSParserImpl>();
}
