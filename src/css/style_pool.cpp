#include "css/style_pool.h"

namespace cssengine {

RefPtr<Attribute> StylePool::Share(RefPtr<Attribute> style) {
    if (!style)
        return style;
    if (styles_.size() >= nextSweep_)
        DropUnused();
    return *styles_.insert(std::move(style)).first;
}

// A page that is streamed forgets its styles as it goes, and so must the pool. Nobody can tell when a record that only
// the pool holds is made anew.
void StylePool::DropUnused() {
    std::erase_if(styles_, [](const RefPtr<Attribute>& style) { return !style->IsShared(); });
    nextSweep_ = std::max(kSmallestSweep, 2 * styles_.size());
}

}  // namespace cssengine
