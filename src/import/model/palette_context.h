#pragma once

#include <optional>

#include "css/values/values.h"
#include "import/model/records/ss_book.h"

// Turns colours into positions in the palette of one book.
class PaletteContext {
public:
    explicit PaletteContext(SsBook& book) : colors_(*book.colors) {}

    // The position of the colour or of the one most like it; ov::kNoColor when there is no colour.
    SsColorIndex IndexOf(std::optional<COLORREF> color) const { return color ? colors_.IndexOf(*color) : ov::kNoColor; }

private:
    SsColorTbl& colors_;
};

// The same for a computed colour. System colours count as automatic.
SsColorIndex ColourToPaletteIndex(cssengine::Color color, const PaletteContext& palette);
