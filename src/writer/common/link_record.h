#pragma once

#include "writer/common/elements.h"

namespace writer {

// A hyperlink and the cells that it covers. Its texts are raw.
struct LinkRecord {
    std::optional<WString> target;
    std::optional<WString> tip;
    int32_t firstRow = 0;
    int32_t firstColumn = 0;
    int32_t rowExtent = 0;
    int32_t columnExtent = 0;

    void SetLocation(WStringView placeInBook) { target = u'#' + WString(placeInBook); }

    // Leaves the record behind its table, from where it is moved into the cells when the page is written.
    void AppendTo(RFNode& body) const {
        HtmlNode& record = AppendElement(body, Html::A);
        if (target)
            record.SetAttribute(Attr::Href, *target);
        if (tip)
            record.SetAttribute(Attr::Title, *tip);
        SetNumber(record, Attr::LinkRow, firstRow);
        SetNumber(record, Attr::LinkColumn, firstColumn);
        SetNumber(record, kLinkRowExtent, rowExtent);
        SetNumber(record, kLinkColumnExtent, columnExtent);
    }
};

}  // namespace writer
