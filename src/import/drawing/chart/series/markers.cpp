/*
 * Reads a marker element into a MarkerFormat and applies it to chart points. Border and fill each
 * become a Color that can hold a palette entry, a written colour or the automatic setting side by
 * side. Which of them counts is decided only when the format is applied, and whatever the element
 * left out stays unchanged on the point.
 */
#include "import/drawing/chart/series/markers.h"

#include "base/values/color_code.h"
#include "base/values/units.h"
#include "import/context/fetch.h"
#include "import/dom/document.h"
#include "import/drawing/chart/chart_nodes.h"
#include "import/drawing/chart/keywords.h"

namespace chart {
namespace {

constexpr ov::ChartArgb kTransparent = {0};
// All four bytes are equal, so the value is white in either byte order.
constexpr ov::ChartAbgr kWhite = {0xFFFFFFFF};

// "#rrggbb". From the first field that is not hexadecimal on, the channels are full; any other text is white.
ov::ChartAbgr ParseHashRgb(WStringView text) {
    // The exact length of seven also keeps the parsing below in bounds: three channels of at most
    // two digits use positions 1 to 6.
    if (text.size() != WStringView(u"#rrggbb").size() || text.front() != u'#')
        return kWhite;
    uint32_t channels[] = {0xFF, 0xFF, 0xFF};
    size_t position = 1;
    // A channel may end after one digit, and the next one then stops the loop. "#1F2xyz" gives
    // 0x1F for red and 2 for green, and blue stays at 0xFF.
    for (uint32_t& channel : channels) {
        if (!IsHexDigit(text[position]))
            break;
        channel = HexDigitValue(text[position++], 0);
        if (IsHexDigit(text[position]))
            channel = channel * 16 + HexDigitValue(text[position++], 0);
    }
    // RGB puts red into the lowest byte, so "#FF8000" becomes 0x0080FF below the alpha byte.
    return {kOpaqueAlpha | RGB(channels[0], channels[1], channels[2])};
}

MarkerFormat::Color ReadColor(const RFNode& element, const KSsWriteContext& context) {
    MarkerFormat::Color color;
    // A number is an index into the palette, counted from behind the fixed colours. None means
    // transparent, and any other word, known or not, means automatic.
    if (const RFNode* index = element.FindChild(Xl::ColorIndex)) {
        const WStringView text = NodeText(index);
        if (IsNumericString(text))
            color.fromPalette = {context.PaletteColor(static_cast<uint8_t>(ov::kFixedPaletteColors + _wtoi(text)))};
        else if (kColorIndexKeywords.Find(text) == ov::ChartColorIndex::kNone)
            color.fromPalette = kTransparent;
        else
            color.automatic = true;
    }
    // Read in addition to the index; ApplyColor prefers it when both are there.
    if (const RFNode* written = element.FindChild(Xl::Color))
        color.written = ParseHashRgb(NodeText(written));
    return color;
}

void ApplyColor(const MarkerFormat::Color& color, IKMarkerFormat& marker,
                HRESULT (IKMarkerFormat::*setAuto)(VARIANT_BOOL), HRESULT (IKMarkerFormat::*setColor)(ov::ChartArgb),
                HRESULT (IKMarkerFormat::*setRgb)(ov::ChartAbgr)) {
    // A written colour goes before a palette colour, and that before automatic. The automatic
    // setting is switched off before a colour is set. If the element gave none of the three, the
    // marker is not touched.
    if (color.written) {
        (marker.*setAuto)(VARIANT_FALSE);
        (marker.*setRgb)(*color.written);
    } else if (color.fromPalette) {
        (marker.*setAuto)(VARIANT_FALSE);
        (marker.*setColor)(*color.fromPalette);
    } else if (color.automatic) {
        (marker.*setAuto)(VARIANT_TRUE);
    }
}

}  // namespace

MarkerFormat::MarkerFormat(const RFNode& element, const KSsWriteContext& context) {
    // The size comes in points and is kept in twips, so 5 becomes 100; a huge number stops at the
    // limit instead of overflowing.
    for (const RFNode& child : element.Children()) {
        if (child.Id() == Xl::Border)
            border_ = ReadColor(child, context);
        else if (child.Id() == Xl::Interior)
            fill_ = ReadColor(child, context);
        else if (child.Id() == Xl::Size)
            size_ = SaturatingMultiply(NodeInt(&child), kTwipsPerPoint);
        else if (child.Id() == Xl::Symbol)
            style_ = kMarkerStyles.Find(NodeText(&child));
    }
}

void MarkerFormat::ApplyTo(const KComPtr<IKChartPoint>& point) const {
    const auto marker = Fetch(point, &IKChartPoint::GetMarkerFormat);
    if (!marker)
        return;
    using Marker = IKMarkerFormat;
    if (style_)
        marker->SetMarkerStyle(*style_);
    if (size_)
        marker->SetMarkerSize(*size_);
    ApplyColor(border_, *marker, &Marker::SetBorderAuto, &Marker::SetBorderColor, &Marker::SetBorderRgb);
    ApplyColor(fill_, *marker, &Marker::SetFillAuto, &Marker::SetFillColor, &Marker::SetFillRgb);
}

}  // namespace chart
