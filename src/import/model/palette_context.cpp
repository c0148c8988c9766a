/*
 * Looks up only RGB colours in the palette; the other kinds become one of the two special indexes.
 */
#include "import/model/palette_context.h"

SsColorIndex ColourToPaletteIndex(cssengine::Color color, const PaletteContext& palette) {
    switch (color.kind) {
    case CssColorKind::Rgb:
        return palette.IndexOf(color.value);
    case CssColorKind::Auto:
    case CssColorKind::System:
        return ov::kAutomaticColor;
    default:
        return ov::kNoColor;
    }
}
