/*
 * Holds the palette twice, as records and as the plain list that the fitter searches, so a change
 * has to reach both at the same position. Searching or marking a colour in an empty table first
 * fills it with the standard palette.
 */
#include "import/model/records/ss_color.h"

#include <algorithm>

#include "ov/palette.h"

namespace {

// A top byte of 0xFF marks the ARGB form, whose red and blue trade places: 0xFF112233 becomes
// 0x00332211. Other values pass unchanged.
COLORREF ToColorRef(uint32_t color) {
    constexpr uint32_t kOpaque = 0xFF000000;
    const bool isArgb = (color & kOpaque) == kOpaque;
    return isArgb ? RGB(GetBValue(color), GetGValue(color), GetRValue(color)) : color;
}

}  // namespace

void SsColorTbl::SetDefaultPalette() {
    SetPalette(ov::kDefaultPalette);
}

void SsColorTbl::SetPalette(std::span<const COLORREF> colors) {
    if (colors.empty())
        colors = ov::kDefaultPalette;
    for (const COLORREF color : colors) {
        SsColor& record = Add();
        record.color = ToColorRef(color);
        record.index = static_cast<int32_t>(size() - 1);
        colors_.push_back(record.color);
    }
    // The contents decide, not the caller: a page that spells out the standard colours still lets
    // new ones in.
    fitter_.AllowNewColors(std::ranges::equal(colors_, ov::kDefaultPalette));
}

void SsColorTbl::SetColor(int64_t index, COLORREF color) {
    if (SsColor* record = Find(index)) {
        record->color = color;
        colors_[static_cast<size_t>(index)] = color;
        fitter_.AllowNewColors(false);
        fitter_.Forget();
    }
}

void SsColorTbl::MarkColorUsed(COLORREF color) {
    if (empty())
        SetDefaultPalette();
    fitter_.MarkUsed(colors_, ToColorRef(color));
}

SsColorIndex SsColorTbl::IndexOf(COLORREF color) {
    if (empty())
        SetDefaultPalette();

    // The fitter may put the colour into a free entry of the list, so the record is brought into
    // line afterwards.
    const size_t position = fitter_.PositionOf(colors_, ToColorRef(color));
    if (SsColor* record = Find(static_cast<int64_t>(position)))
        record->color = colors_[position];
    return static_cast<SsColorIndex>(position);
}
