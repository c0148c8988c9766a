#pragma once

#include <memory>
#include <vector>

#include "css/attribute.h"
#include "css/cascade/element_style.h"
#include "css/style_texts.h"
#include "win32/types.h"

namespace cssengine {

// What an engine gave the last element that it opened with some texts, kept by the caller for the next element with
// the same texts (see OpenElement). Only the engine that filled it reads it.
struct RememberedOpening {
    const Tag* tag = nullptr;
    const Tag* parentTag = nullptr;
    RefPtr<const Attribute> base;  // The parent's inheritable style, which keeps its address from passing to another.
    size_t revision = 0;           // Of the rules.
    ElementStyle style;
};

// The CSS engine of one page. It keeps the rules of the page's style sheets and, while the page is walked, the open
// elements. For each element call PushElement, then SetElementAttributes, then walk its children, then PopElement.
//
// Elements whose styles are equal receive the same record.
class CSSParser {
public:
    virtual ~CSSParser() = default;

    // The address or path against which references to style sheets are resolved.
    virtual void SetBaseUrl(WStringView url) = 0;

    // The code page of the page whose sheets follow; 0 when the page gave no sign of one. A sheet that names no charset
    // of its own is read in it.
    virtual void SetPageCodePage(UINT codePage) = 0;

    // Adds the rules of a style sheet, then those of its imports. Malformed rules are dropped.
    virtual void ParseStyleSheet(WStringView text) = 0;

    // Loads a linked sheet from a file, the network or the page's archive. E_FAIL when it is found nowhere. `codePage`
    // is the charset that the link names for it, 0 for none.
    virtual HRESULT ImportStyleSheet(WStringView href, UINT codePage = 0) = 0;

    // From now on no link or import is followed.
    virtual void IgnoreLinkedSheets() = 0;

    // How much the engine has taken in: the characters of all linked and imported sheets, and the rules of all sheets.
    // The members of selector lists count by what they cost, which may be far more than one rule each.
    virtual size_t LinkedLength() const = 0;
    virtual size_t RuleCount() const = 0;

    // Opens an element, and starts its style from its parent's and from the rule for its tag.
    virtual void PushElement(WStringView tag) = 0;

    // Completes the open element's style. Any argument may be empty. E_FAIL when no element is open.
    HRESULT SetElementAttributes(WStringView classes, WStringView id, WStringView declarations) {
        return SetElementAttributes(HashedStyleTexts::Of(classes, id, declarations));
    }
    // The same, for a caller that keeps the texts of the elements that it sends, and their hashes.
    virtual HRESULT SetElementAttributes(const HashedStyleTexts& texts) = 0;

    // Opens an element and completes its style in one step, as PushElement and then SetElementAttributes do. The cells
    // of a table send the same texts over and over, with an origin: their styles are found with a single lookup.
    virtual void OpenElement(WStringView tag, const HashedStyleTexts& texts) = 0;
    // The same, for a caller that keeps what the element was given in `last`: the next element with the same texts
    // and tag may then be opened with OpenRemembered. `last` is emptied when the element's style depends on more.
    virtual void OpenElement(WStringView tag, const HashedStyleTexts& texts, RememberedOpening& last) = 0;
    // Opens an element with the texts and tag of the one that `last` was kept for, and gives it that one's style,
    // when its parent has the same style as that one's had and the rules are the same. False, with nothing opened,
    // when any of that is not so.
    virtual bool OpenRemembered(const HashedStyleTexts& texts, const RememberedOpening& last) = 0;

    // Closes the open element and answers its style; null when none is open.
    virtual RefPtr<Attribute> PopElement() = 0;

    // The open element's style; null when none is open.
    virtual RefPtr<Attribute> GetCurrentStyle() const = 0;

    // One record for each rule from the index `firstRule` on, named by its selector. Rules keep their index: the
    // default sheet's come first, and new selectors are appended.
    virtual std::vector<RefPtr<Attribute>> GetRules(size_t firstRule = 0) const = 0;
};

}  // namespace cssengine

// A new engine that holds the rules of the default style sheet.
std::unique_ptr<cssengine::CSSParser> CreateCSSParser();
