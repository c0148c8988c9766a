#pragma once

#include <unordered_set>

#include "css/attribute.h"

namespace cssengine {

// Makes equal style records one object.
class StylePool {
public:
    // The pool's record that equals `style`; `style` itself joins the pool when it is the first of its kind.
    RefPtr<Attribute> Share(RefPtr<Attribute> style);

private:
    struct ContentHash {
        size_t operator()(const RefPtr<Attribute>& style) const { return style->Hash(); }
    };
    struct ContentEqual {
        bool operator()(const RefPtr<Attribute>& left, const RefPtr<Attribute>& right) const { return *left == *right; }
    };

    void DropUnused();

    static constexpr size_t kSmallestSweep = 4096;

    std::unordered_set<RefPtr<Attribute>, ContentHash, ContentEqual> styles_;
    size_t nextSweep_ = kSmallestSweep;
};

}  // namespace cssengine
