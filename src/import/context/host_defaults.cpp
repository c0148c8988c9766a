/*
 * Builds starting records from constants, then lets the book's own default font and number format
 * replace them where the host has any. A null book passes through the chained Fetch calls as null,
 * so the constants stand.
 */
#include "import/context/host_defaults.h"

#include "base/values/numbers.h"
#include "base/values/units.h"
#include "import/context/fetch.h"

namespace {

constexpr uint16_t kFallbackFontHeight = 12 * kTwipsPerPoint;
constexpr char16_t kFallbackFontFace[] = u"宋体";
constexpr uint8_t kSimplifiedChineseCharset = 134;
constexpr uint16_t kFullSizeZoom = 100;

XfFont NormalFont(IKBook* book) {
    XfFont font{.height = kFallbackFontHeight, .charset = kSimplifiedChineseCharset, .color = ov::kAutomaticColor};
    font.SetFace(kFallbackFontFace);
    if (const auto options = Fetch(Fetch(book, &IKBook::GetStyles), &IKStyles::GetOptions)) {
        font.SetFace(ViewOf(options->GetDefaultFontName()));
        // Points become twips, so 11 points give 220. Widening to 64 bits keeps the product from
        // overflowing before it is narrowed.
        font.height = Saturate<uint16_t>(int64_t{options->GetDefaultFontSize()} * kTwipsPerPoint);
    }
    return font;
}

}  // namespace

void InitNormalXf(IKBook* book, XfRecord& record, bool fullMask) {
    // Clears a reused record first, so no old field survives.
    record = XfRecord();
    record.locked = true;
    record.vAlign = ov::VAlign::Center;
    record.patternColor = ov::kAutomaticColor;
    record.backgroundColor = ov::kNoColor;
    record.ownFont = NormalFont(book);
    if (const auto numberFormats = Fetch(book, &IKBook::GetNumFormats))
        record.ownNumFmt.SetText(ViewOf(numberFormats->GetDefaultText()));
    // The mask only names fields: without fullMask the values above are still filled in.
    record.mask = fullMask ? XfMask::Full() : XfMask();
}

ov::SheetWindowData DefaultWindowData(uint16_t pageBreakZoom) {
    return {.showHeadings = true,
            .showZeros = true,
            .defaultView = true,
            .showOutline = true,
            .gridlineColor = ov::kAutomaticColor,
            .pageBreakZoom = pageBreakZoom,
            .zoom = kFullSizeZoom,
            .activePane = ov::Pane::TopLeft};
}
