#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <span>

#include "import/model/color_matcher.h"
#include "ov/palette.h"
#include "win32/types.h"

// Finds the palette position of each colour that a page uses. A colour that the palette holds is found there. A page
// on the standard palette may bring colours of its own: each new one takes an entry that the page does not use, in
// the order in which they come; only when none is left does the colour that looks closest stand in. A page that sets
// its own palette keeps it as it is. It knows nothing of books or pages, so that either road can keep one beside the
// palette that it gives the host.
class PaletteFitter {
public:
    // Whether new colours may take entries of the palette.
    void AllowNewColors(bool allow) { allowNewColors_ = allow; }

    // An entry that the page names by its position, which no new colour may take.
    void MarkUsed(size_t position);
    // The same for the entry that holds a colour of the page, if one does.
    void MarkUsed(std::span<const COLORREF> palette, COLORREF color);

    // The palette changed under the fitter.
    void Forget() { matcher_.reset(); }

    // The position of the colour, never one of the fixed eight. May write the colour into `palette`.
    size_t PositionOf(std::span<COLORREF> palette, COLORREF color);

private:
    std::optional<size_t> ExactPosition(std::span<const COLORREF> palette, COLORREF color) const;
    std::optional<size_t> FreePosition(size_t paletteSize) const;

    bool allowNewColors_ = false;
    std::bitset<ov::kPaletteSize> used_;
    std::optional<ColorMatcher> matcher_;  // made by the first search that needs it
};
