#include "import/model/palette_fitter.h"

namespace {

size_t PastFixedColors(size_t position) {
    return position < ov::kFixedPaletteColors ? position + ov::kFixedPaletteColors : position;
}

}  // namespace

void PaletteFitter::MarkUsed(size_t position) {
    if (position < used_.size())
        used_.set(position);
}

void PaletteFitter::MarkUsed(std::span<const COLORREF> palette, COLORREF color) {
    if (const std::optional<size_t> exact = ExactPosition(palette, color))
        MarkUsed(*exact);
}

std::optional<size_t> PaletteFitter::ExactPosition(std::span<const COLORREF> palette, COLORREF color) const {
    for (size_t position = 0; position < palette.size(); ++position) {
        if (palette[position] != color)
            continue;
        // A page may have changed the copy of a fixed colour.
        const size_t copy = PastFixedColors(position);
        if (copy >= palette.size() || palette[copy] == color)
            return copy;
    }
    return std::nullopt;
}

// The last entries first: the first sixteen hold the basic colours that pages name most, and charts take their
// series colours from the middle.
std::optional<size_t> PaletteFitter::FreePosition(size_t paletteSize) const {
    for (size_t position = std::min<size_t>(paletteSize, used_.size()); position-- > ov::kFixedPaletteColors;) {
        if (!used_.test(position))
            return position;
    }
    return std::nullopt;
}

size_t PaletteFitter::PositionOf(std::span<COLORREF> palette, COLORREF color) {
    if (const std::optional<size_t> exact = ExactPosition(palette, color)) {
        MarkUsed(*exact);
        return *exact;
    }
    if (const std::optional<size_t> free = allowNewColors_ ? FreePosition(palette.size()) : std::nullopt) {
        palette[*free] = color;
        MarkUsed(*free);
        matcher_.reset();
        return *free;
    }
    if (!matcher_)
        matcher_.emplace(palette);
    return PastFixedColors(static_cast<size_t>(matcher_->NearestIndex(color)));
}
