#pragma once

#include <vector>

#include "css/cascade/tag.h"

namespace cssengine {

// The simple selectors that name one element.
class ElementNames {
public:
    // Further classes are ignored. Real pages stay far below this.
    static constexpr size_t kMaxClasses = 128;

    // `classes` and `id` as the attributes have them.
    ElementNames(const Tag& tag, WStringView classes, WStringView id);

    // ".x" for each class, "td.x" for each class, "#y", "td#y": in the order in which their rules apply.
    std::vector<WString> OfAttributes() const;

    // "td", ".x" for each class, "#y": those that may stand before ">", in the order in which their rules apply.
    std::vector<WString> AsParent() const;

    // All that may be a part of a descendant selector.
    std::vector<WString> All() const;

private:
    const Tag& tag_;
    std::vector<WString> classes_;  // Each with its ".".
    WString id_;                    // With its "#", or empty.
};

}  // namespace cssengine
