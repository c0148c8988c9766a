/*
 * Gathers what is set for the printing of a sheet. The header and footer setters each pass their
 * own section to SetText, the range setters store areas, and the page's own data is written
 * through the pointer from GetPageData. Data() gives the whole for reading.
 */
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/book/area.h"
#include "host/object.h"
#include "ov/page_setup.h"

namespace host {

struct HeaderOrFooter {
    std::u16string left, center, right;

    bool operator==(const HeaderOrFooter&) const = default;
};

struct PageSetupData {
    ov::PageData page;
    HeaderOrFooter header, footer;
    std::vector<Area> printArea;
    std::optional<Area> titleRows, titleColumns;
    std::set<int> rowBreaks, columnBreaks;  // the rows and columns that end a page

    // Covers every member, so a new field takes part without further code, provided that its type
    // can be compared.
    bool operator==(const PageSetupData&) const = default;
};

class PageSetup : public Implements<IKSheetPageSetup> {
public:
    const PageSetupData& Data() const { return data_; }

    // The sheet is checked but not kept, so the data does not depend on its lifetime.
    HRESULT Bind(IKSheet* sheet) override { return sheet ? S_OK : E_INVALIDARG; }
    HRESULT AddRowBreak(const RangeRef* range) override;
    HRESULT AddColumnBreak(const RangeRef* range) override;
    // Hands out the member itself, not a copy: writes through the pointer take effect at once, and
    // it lasts only as long as this object.
    HRESULT GetPageData(ov::PageData** data) override { return Assign(*data, &data_.page); }
    HRESULT SetPrintArea(RangeList* ranges) override;
    HRESULT SetPrintTitleRows(const RangeRef* range) override;
    HRESULT SetPrintTitleColumns(const RangeRef* range) override;
    HRESULT SetHeaderLeft(const char16_t* text) override { return SetText(data_.header.left, text); }
    HRESULT SetHeaderCenter(const char16_t* text) override { return SetText(data_.header.center, text); }
    HRESULT SetHeaderRight(const char16_t* text) override { return SetText(data_.header.right, text); }
    HRESULT SetFooterLeft(const char16_t* text) override { return SetText(data_.footer.left, text); }
    HRESULT SetFooterCenter(const char16_t* text) override { return SetText(data_.footer.center, text); }
    HRESULT SetFooterRight(const char16_t* text) override { return SetText(data_.footer.right, text); }

private:
    static HRESULT SetText(std::u16string& section, const char16_t* text);

    PageSetupData data_;
};

}  // namespace host
