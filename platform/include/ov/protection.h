// What a user may change in a book and in a sheet.
#pragma once

#include <cstdint>

#include "ov/sheet.h"
#include "win32/unknown.h"

namespace ov {

struct BookProtectionFlags {
    bool enabled : 1 = false;
    bool structure : 1 = false;
    bool windows : 1 = false;
    uint16_t unused : 13 = 0;
};
static_assert(sizeof(BookProtectionFlags) == 2);

// `contents` turns the protection on; the others say what is allowed all the same.
struct SheetProtectionFlags {
    bool contents : 1 = false;
    bool selectLockedCells : 1 = false;
    bool selectUnlockedCells : 1 = false;
    bool formatCells : 1 = false;
    bool sizeColumns : 1 = false;
    bool sizeRows : 1 = false;
    bool insertColumns : 1 = false;
    bool insertRows : 1 = false;
    bool insertHyperlinks : 1 = false;
    bool deleteColumns : 1 = false;
    bool deleteRows : 1 = false;
    bool sort : 1 = false;
    bool filter : 1 = false;
    bool usePivotTables : 1 = false;
    bool editObjects : 1 = false;
    bool editScenarios : 1 = false;
};
static_assert(sizeof(SheetProtectionFlags) == 2);

}  // namespace ov

// The service ov::BookService::Protection, which every book has.
struct IKBookProtection : IUnknown {
    static constexpr IID kIid = MakeGuid("AA5F7BBF-8332-4CF0-A75E-EA1484708FE9");

    virtual HRESULT SetProtection(ov::BookProtectionFlags flags) = 0;
};

// A sheet's service ov::SheetService::Protection; made by _appcore_CreateObject.
struct IKSheetProtection : IUnknown {
    static constexpr CLSID kClassId = MakeGuid("8C83245A-A33B-4023-875B-9FA40DC4BE79");
    static constexpr IID kIid = MakeGuid("4E0325DB-E2E7-425C-ACBB-5408B2401CB1");

    virtual HRESULT SetProtection(ov::SheetProtectionFlags flags) = 0;
    virtual HRESULT Bind(IKSheet* sheet) = 0;
};
