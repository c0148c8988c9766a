#pragma once

#include "import/drawing/common/sheet_metrics.h"
#include "import/drawing/shapes/extern_adaptor.h"
#include "import/drawing/vml/vml_shape.h"

struct SsSheet;

namespace vml {

// Sends the pictures, shapes and connector rules of one sheet to an acceptor, as a drawing stream.
// An element that the acceptor refuses does not stop the others.
class DrawingWalk {
public:
    DrawingWalk(KSsWriteContext& context, SheetMetrics metrics, IIOAcceptor& acceptor, IChartAdaptor& charts)
        : context_(context), metrics_(std::move(metrics)), acceptor_(acceptor), charts_(charts) {}

    void Run(const SsSheet& sheet);

private:
    // What a list of shapes takes from the group that holds it.
    struct Surroundings {
        std::optional<ov::ShapePoint> origin;
        CoordSize coordSize;
        int depth = 0;
    };

    void ImportSheetPictures(const SsSheet& sheet);
    void ImportSheetPicture(const SsImg& picture);
    void ImportVmlShapes(const VmlShapeList& shapes, const Surroundings& around);
    void ImportVmlShape(const VmlShapeEntry& entry, const Surroundings& around);
    void SendShapeAttributes(const VmlShapeEntry& entry, std::optional<ov::ShapePoint> origin, CoordSize coordSize);
    void FillChart(const HtmlNode& element);
    void ImportRules(const std::vector<ShapeRule>& rules);
    void ImportRule(const ShapeRule& rule, int32_t index);
    std::optional<int32_t> FindShapeNumber(WStringView id) const;

    void Begin(uint32_t elementId);
    void Send(KAttributes& attributes);
    void End(uint32_t elementId);

    KSsWriteContext& context_;
    SheetMetrics metrics_;
    IIOAcceptor& acceptor_;
    IChartAdaptor& charts_;
};

}  // namespace vml
