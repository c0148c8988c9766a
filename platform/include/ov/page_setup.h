// How a sheet is printed.
#pragma once

#include <cstdint>

#include "ov/range.h"
#include "ov/sheet.h"
#include "win32/unknown.h"

namespace ov {

enum class PageOrientation : uint8_t { Landscape, Portrait };
enum class PrintErrors : uint8_t { AsShown, Blank, Dash, NotAvailable };
enum class PrintComments : uint32_t { None, SheetEnd, InPlace };

// The defaults are those of a new sheet. Margins are in twips.
#pragma pack(push, 2)
struct PageData {
    static constexpr int32_t kAutomaticPageNumber = -32768;

    bool centerHorizontally = false;
    bool centerVertically = false;
    bool draftQuality = false;
    bool blackAndWhite = false;
    bool printGridlines = false;
    bool printHeadings = false;
    uint8_t reserved1 = 0;
    bool fitToPage = false;
    bool downThenOver = true;
    PageOrientation orientation = PageOrientation::Portrait;
    PrintErrors printErrors = PrintErrors::AsShown;
    uint8_t reserved2 = 0;
    int16_t paperSize = 0;  // 0: the printer's own
    PrintComments printComments = PrintComments::None;
    int32_t firstPageNumber = kAutomaticPageNumber;
    int32_t horizontalResolution = 0;
    int32_t verticalResolution = 0;
    int32_t headerMargin = 720;
    int32_t footerMargin = 720;
    int32_t leftMargin = 1080;
    int32_t rightMargin = 1080;
    int32_t topMargin = 1440;
    int32_t bottomMargin = 1440;
    int32_t scale = 100;
    int32_t fitHeight = 1;
    int32_t fitWidth = 1;

    bool operator==(const PageData&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(PageData) == 66);

}  // namespace ov

// A sheet's service ov::SheetService::PageSetup; made by _appcore_CreateObject.
struct IKSheetPageSetup : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("5C5F4894-10BE-4454-827E-BB5AE85C4E8C");
    static constexpr IID kIid = MakeGuid("183B1A6E-52A9-4A60-A3AC-158993426DBA");

    virtual HRESULT Bind(IKSheet* sheet) = 0;
    // A page ends with the first row, or column, of the range.
    virtual HRESULT AddRowBreak(const RangeRef* range) = 0;
    virtual HRESULT AddColumnBreak(const RangeRef* range) = 0;
    // The record stays the service's, and is changed in place.
    virtual HRESULT GetPageData(ov::PageData** data) = 0;
    virtual HRESULT SetPrintArea(RangeList* ranges) = 0;
    virtual HRESULT SetPrintTitleRows(const RangeRef* range) = 0;
    virtual HRESULT SetPrintTitleColumns(const RangeRef* range) = 0;
    virtual HRESULT SetHeaderLeft(const char16_t* text) = 0;
    virtual HRESULT SetHeaderCenter(const char16_t* text) = 0;
    virtual HRESULT SetHeaderRight(const char16_t* text) = 0;
    virtual HRESULT SetFooterLeft(const char16_t* text) = 0;
    virtual HRESULT SetFooterCenter(const char16_t* text) = 0;
    virtual HRESULT SetFooterRight(const char16_t* text) = 0;
};
