#pragma once

#include <optional>

#include "base/text/text_map.h"
#include "css/css_parser.h"
#include "css/loading/sheet_sources.h"

namespace cssengine {

// Finds the style sheets that a page links and imports, and bounds the work that they can cause.
class SheetLoader {
public:
    // The first base is also the root, which may name the archive that the page came from: "mhtml:book.mht!page.htm".
    void SetBaseUrl(WStringView url);

    // See CSSParser::SetPageCodePage.
    void SetPageCodePage(UINT codePage) { pageCodePage_ = codePage; }

    // Hands the sheet's text to `parser`, which may call back for the sheet's own imports. `codePage` is the one that
    // the link names, 0 for none.
    HRESULT Load(WStringView href, UINT codePage, CSSParser& parser);

    // The characters of all sheets so far.
    size_t LoadedLength() const { return loadedLength_; }

private:
    struct OpenSheet {
        WString location;
        // What its imports inherit.
        UINT codePage;
    };

    HRESULT LoadRelativeTo(WStringView base, WStringView href, UINT inherited, CSSParser& parser);
    std::optional<SheetText> LoadFromMhtml(WStringView href, UINT inherited);
    bool MayTryAnother() const;

    WString base_;
    WString root_;
    UINT pageCodePage_ = 0;
    std::vector<OpenSheet> beingParsed_;
    TextSet<> failed_;
    size_t attempts_ = 0;
    size_t loadedLength_ = 0;
};

}  // namespace cssengine
