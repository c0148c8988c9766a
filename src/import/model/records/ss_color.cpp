#include "import/model/records/ss_color.h"

#include "ov/palette.h"

namespace {

COLORREF ToColorRef(uint32_t color) {
    constexpr uint32_t kOpaque = 0xFF000000;
    const bool isArgb = (color & kOpaque) == kOpaque;
    return isArgb ? RGB(GetBValue(color), GetGValue(color), GetRValue(color)) : color;
}

SsColorIndex PastFixedColors(int index) {
    const auto position = static_cast<size_t>(index);
    return static_cast<SsColorIndex>(position < ov::kFixedPaletteColors ? position + ov::kFixedPaletteColors
                                                                        : position);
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
    }
}

void SsColorTbl::SetColor(int64_t index, COLORREF color) {
    if (SsColor* record = Find(index)) {
        record->color = color;
        matcher_.reset();
    }
}

SsColorIndex SsColorTbl::IndexOf(COLORREF color) {
    if (empty())
        SetDefaultPalette();

    color = ToColorRef(color);
    for (const SsColor& record : *this) {
        if (record.color != color)
            continue;
        // A page may have changed the copy of a fixed colour.
        const SsColor* copy = Find(PastFixedColors(record.index));
        if (!copy || copy->color == color)
            return PastFixedColors(record.index);
    }

    if (!matcher_) {
        std::vector<COLORREF> palette;
        for (const SsColor& record : *this)
            palette.push_back(record.color);
        matcher_.emplace(palette);
    }
    return PastFixedColors(matcher_->NearestIndex(color));
}
