/*
 * Brings selectors that differ only in case or in the spaces around ">" to one text, and cuts
 * selector lists into such selectors.
 */
#include "css/cascade/selector.h"

#include "base/text/text.h"

namespace cssengine {

Selector::Selector(WStringView text) {
    text = Trim(text);
    std::vector<WStringView> pieces = SplitByString(text, u">");
    const bool namesParent = pieces.size() == 2;
    // Measured before lowering, which keeps the length: "TD > P" becomes "td>p" with a parent
    // length of 2.
    if (namesParent)
        parentLength_ = Trim(pieces.front()).size();
    else
        pieces = SplitByString(text, u" ");

    for (WStringView piece : pieces) {
        if (!text_.empty())
            text_ += namesParent ? u'>' : u' ';
        text_ += ToLowerAscii(Trim(piece));
    }
}

// The views point into text_, so they last no longer than this selector.
std::vector<WStringView> Selector::Parts() const {
    return parentLength_ > 0 ? std::vector<WStringView>() : SplitByString(text_, u" ");
}

std::vector<Selector> ParseSelectorList(WStringView text) {
    const WString list = ReplaceAll(Trim(text), u";", u",");
    std::vector<Selector> selectors;
    for (WStringView member : SplitByString(list, u",")) {
        if (!Trim(member).empty())
            selectors.emplace_back(member);
    }
    return selectors;
}

}  // namespace cssengine
