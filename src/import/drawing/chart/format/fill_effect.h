#pragma once

#include <optional>
#include <vector>

#include "import/context/write_context.h"
#include "import/dom/html_node.h"
#include "import/drawing/chart/keywords.h"
#include "ov/chart_format.h"

namespace chart {

// A gradient, pattern or picture fill, as a v:fill element describes it.
class FillEffect {
public:
    // Loads the picture that the fill names.
    FillEffect(const HtmlNode& fill, KSsWriteContext& context);

    void ApplyTo(IKChartInterior& interior) const;

private:
    void ReadColors(const HtmlNode& fill);
    void ReadColorList(WStringView colors);
    void ReadDirection(const HtmlNode& fill);
    void ApplyGradient(IKChartInterior& interior) const;

    FillKind kind_;
    ov::ChartRgb color_{};
    ov::ChartRgb secondColor_{};
    // Set when the second colour is only a darker or lighter shade of the first.
    std::optional<float> degree_;
    std::optional<int32_t> preset_;
    std::vector<ov::ChartGradientStop> stops_;
    ov::GradientStyle style_ = ov::GradientStyle::Horizontal;
    int32_t variant_ = 0;
    // The write context's; null when it could not be loaded.
    HGLOBAL picture_ = nullptr;
    WString name_;
};

}  // namespace chart
