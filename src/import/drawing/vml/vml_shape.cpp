#include "import/drawing/vml/vml_shape.h"

namespace vml {
namespace {

// Every shape gets its own copy of what its type says, so one huge type under thousands of shapes would cost their
// product. What types hold beyond the usual is counted against a limit for the book; past it they are ignored.
const HtmlNode* AffordableType(const HtmlNode* type, DrawingState& state) {
    constexpr size_t kUsualSize = 256;
    constexpr size_t kLimit = 8 << 20;
    if (!type)
        return nullptr;
    const size_t allowed = kUsualSize + kLimit - state.shapeTypeWork;
    size_t size = 0;
    for (const HtmlAttr& attribute : type->Attributes())
        size += attribute.value.Length();
    for (const RFNode* child = type->FirstChild(); child && size <= allowed; child = child->NextSibling())
        ++size;
    state.shapeTypeWork += std::clamp(size, kUsualSize, allowed) - kUsualSize;
    return size <= allowed ? type : nullptr;
}

}  // namespace

VmlShape::VmlShape(const VmlShapeEntry& shapeEntry, KSsWriteContext& writeContext, CoordSize outerSize)
    : entry(shapeEntry),
      element(*shapeEntry.element),
      type(AffordableType(shapeEntry.shapeTypeElement.Get(), writeContext)),
      context(writeContext),
      coordSize(outerSize) {}

}  // namespace vml
