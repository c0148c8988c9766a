#pragma once

#include <optional>

#include "css/css_parser.h"
#include "frame/base/text/text_map.h"

namespace cssengine {

// Finds the style sheets that a page links and imports, and bounds the work that they can cause.
class SheetLoader {
public:
    // The first base is also the root, which may name the archive that the page came from: "mhtml:book.mht!page.htm".
    void SetBaseUrl(WStringView url);

    // Hands the sheet's text to `parser`, which may call back for the sheet's own imports.
    HRESULT Load(WStringView href, CSSParser& parser);

    // The characters of all sheets so far.
    size_t LoadedLength() const { return loadedLength_; }

private:
    HRESULT LoadRelativeTo(WStringView base, WStringView href, CSSParser& parser);
    std::optional<WString> LoadFromMhtml(WStringView href);
    bool MayTryAnother() const;

    WString base_;
    WString root_;
    std::vector<WString> beingParsed_;
    TextSet<> failed_;
    size_t attempts_ = 0;
    size_t loadedLength_ = 0;
};

}  // namespace cssengine
