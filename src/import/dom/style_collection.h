#pragma once

#include <deque>

#include "base/text/text_map.h"
#include "css/attribute.h"
#include "import/dom/style_properties.h"

// One rule of a page's style sheets.
struct StyleRecord {
    // Its position in the collection.
    uint32_t index = 0;
    StyleProperties properties;
    // The selector, such as ".xl24" or "@page".
    WString key;
    // May be null.
    RefPtr<cssengine::Attribute> style;
};

// The rules of one page, one record for each selector, in the order in which they first appeared.
class StyleCollection {
public:
    static constexpr int32_t kNotFound = -1;

    // Answers the index of the rule's record; kNotFound for a node that is no style rule. A selector that is known
    // already takes the new property texts and keeps its style.
    int32_t Register(const RFNode& rule);

    size_t Count() const { return records_.size(); }
    const std::deque<StyleRecord>& Records() const { return records_; }
    // Null outside the collection.
    const StyleRecord* GetByIndex(int32_t index) const;
    // The earliest record whose key is the name, without regard to case.
    int32_t FindIndexByName(WStringView name) const;

private:
    std::deque<StyleRecord> records_;
    TextMap<int32_t> indexOfKey_;
    TextMap<int32_t> indexOfLowerCaseKey_;
};
