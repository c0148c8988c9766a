// The format elements that the parts of a chart share. Each is read once and can then be applied to any number of
// parts, such as all points of a series. A part that is null is passed over.
#pragma once

#include <optional>

#include "import/drawing/chart/format/fill_effect.h"
#include "ov/chart_format.h"

namespace chart {

// x:border, and x:line.
class BorderFormat {
public:
    explicit BorderFormat(const RFNode& element);
    void ApplyTo(const KComPtr<IKChartBorder>& border) const;
    void ApplyToPart(const KComPtr<IKChartLines>& part) const;

private:
    int32_t colorIndex_ = ov::ChartColorIndex::kAutomatic;
    ov::ChartLineStyle style_ = ov::ChartLineStyle::Solid;
    int32_t weight_ = 0;
};

// x:interior.
class InteriorFormat {
public:
    InteriorFormat(const RFNode& element, KSsWriteContext& context);
    void ApplyToPart(const KComPtr<IKChartFill>& part) const;

private:
    int32_t colorIndex_ = ov::ChartColorIndex::kAutomatic;
    int32_t patternColorIndex_ = ov::ChartColorIndex::kNeutral;
    std::optional<FillEffect> effect_;
};

// x:font. What the element does not say is empty, or off.
struct FontFormat {
    explicit FontFormat(const RFNode& element);
    // Sets the whole font, with defaults for what the element does not say.
    void ApplyTo(const KComPtr<IKChartFont>& font) const;

    WsString face;
    std::optional<uint16_t> height;
    // As the page counts the changeable colours, from 0.
    std::optional<int32_t> colorNumber;
    std::optional<ov::ChartFontBackground> background;
    ov::Underline underline = ov::Underline::None;
    ov::Escapement escapement = ov::Escapement::None;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool autoScale = false;
};

// x:number.
class NumberFormat {
public:
    explicit NumberFormat(const RFNode& element);
    void ApplyTo(const KComPtr<IKChartNumberFormat>& format) const;

private:
    std::optional<WsString> builtIn_;
    std::optional<WsString> formatString_;
    bool sourceLinked_ = false;
};

// x:alignment. Each setting that it names goes back to the host's own choice, whatever the page says of it.
class Alignment {
public:
    explicit Alignment(const RFNode& element);
    void ApplyTo(IKChartAlignedText& text) const;

private:
    bool horizontal_;
    bool vertical_;
    bool rotation_;
    bool readingOrder_;
};

// These read an element, if there is one, and apply it.
void ImportBorder(const RFNode* element, const KComPtr<IKChartLines>& part);
void ImportInterior(const RFNode* element, const KComPtr<IKChartFill>& part, KSsWriteContext& context);
void ImportFont(const RFNode* element, const KComPtr<IKChartFont>& font);

// The first x:border and x:interior children of an element.
void ImportFirstBorderAndInterior(const RFNode& element, const KComPtr<IKChartFill>& part, KSsWriteContext& context);

// A child of a part's element, when it is an x:border or an x:interior; for a text box, an x:font too.
void ImportFillChild(const RFNode& child, const KComPtr<IKChartFill>& part, KSsWriteContext& context);
void ImportTextBoxChild(const RFNode& child, const KComPtr<IKChartTextBox>& part, KSsWriteContext& context);

}  // namespace chart
