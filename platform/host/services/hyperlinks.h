/*
 * Keeps the links that are added through IKHyperlinks in a vector, to which the nested handles
 * refer by index.
 */
#pragma once

#include <string>
#include <vector>

#include "host/book/area.h"
#include "host/object.h"
#include "ov/hyperlinks.h"

namespace host {

struct Link {
    Area area;
    uint32_t kind = 0;
    std::u16string address, location, text, tip;
};

class Hyperlinks : public Implements<IKHyperlinks> {
public:
    // In the order in which they were added.
    const std::vector<Link>& Links() const { return links_; }

    // Only checks its argument; the book is not kept.
    HRESULT Bind(IKBookCalc* calc) override { return calc ? S_OK : E_INVALIDARG; }
    HRESULT Add(IKHyperlink** link, const RangeRef* range) override;

private:
    class Handle;

    // Entries are only appended: removing or reordering them would make the handles' indexes lead
    // to other links.
    std::vector<Link> links_;
};

}  // namespace host
