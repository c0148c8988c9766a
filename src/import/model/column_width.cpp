/*
 * Turns widths counted in characters into twips, in steps that build on each other: find the
 * page's Normal style, have the host measure a digit in its font, then convert with that digit
 * width.
 */
#include "import/model/column_width.h"

#include <algorithm>

#include "base/values/numbers.h"
#include "import/dom/html_elements.h"
#include "import/model/computed_style_format.h"
#include "ov/text_metrics.h"
#include "win32/com_ptr.h"

namespace {

constexpr int64_t kUnitsPerCharacter = 256;
constexpr int64_t kTwipsPerScreenPixel = 15;
constexpr uint16_t kUsualHeight = 200;

XfFont FontOfStyle(const cssengine::Attribute& style) {
    XfFont font;
    // Without a size the font is 200 twips high, not the 240 that FontSizeToTwips falls back to.
    font.height = style.GetFontSize().IsSet() ? FontSizeToTwips(style.GetFontSize()) : kUsualHeight;
    font.SetFace(style.GetFontFamily());
    font.italic = style.GetFontStyle() == cssengine::FontStyle::Italic;
    font.bold = IsBoldWeight(style.GetFontWeight());
    font.charset = static_cast<uint8_t>(style.GetMsoFontCharset());
    return font;
}

}  // namespace

// The pointer is borrowed from the page's style record; the caller gets no reference of its own.
const cssengine::Attribute* NormalStyleOfPage(const RFNode* node) {
    const StyleCollection* styles = StylesOfPage(node);
    const StyleRecord* normal = styles ? styles->GetByIndex(styles->FindIndexByName(u".style0")) : nullptr;
    return normal ? normal->style.Get() : nullptr;
}

std::optional<int32_t> DigitWidthOfStyle(const cssengine::Attribute* style) {
    KComPtr<IKTextMetrics> metrics;
    if (FAILED(_ovtext_GetxtObject(IKTextMetrics::kIid, metrics.PutVoid())) || !metrics)
        return std::nullopt;
    const XfFont font = style ? FontOfStyle(*style) : XfFont{.height = kUsualHeight};
    return metrics->GetCharWidth(&font);
}

// With a digit of 105 twips, which is 7 pixels, 2340 units become (2340 + 18) * 7 / 256 = 64
// pixels, or 960 twips; without the added 18 they would be cut to 63. Negative units count as
// zero.
int32_t CharacterUnitsToTwips(int64_t units, int32_t digitWidth) {
    // The half pixel that a spreadsheet adds before it cuts the width to whole pixels.
    const int64_t digitPixels = std::max<int64_t>(digitWidth / kTwipsPerScreenPixel, 1);
    const int64_t pixels =
        (std::max<int64_t>(units, 0) + kUnitsPerCharacter / 2 / digitPixels) * digitPixels / kUnitsPerCharacter;
    return Saturate<int32_t>(pixels * kTwipsPerScreenPixel);
}
