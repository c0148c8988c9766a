// The values of a web chart's leaf elements. A missing element reads like one without text.
#pragma once

#include "base/values/numbers.h"
#include "import/dom/text_node.h"

namespace chart {

inline int32_t NodeInt(const RFNode* node, int32_t fallback = 0) {
    const WStringView text = NodeText(node);
    return text.empty() ? fallback : _wtoi(text);
}

inline uint32_t NodeUInt(const RFNode* node) {
    return Saturate<uint32_t>(ReadIntegerPrefix(NodeText(node)).value);
}

inline double NodeDouble(const RFNode* node) {
    return _wtof(NodeText(node));
}

}  // namespace chart
