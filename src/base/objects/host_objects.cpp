/*
 * Creates core objects and finds a sheet's page setup, starting from the sheet or from an importer
 * and an index. Success is judged by whether an object came back.
 */
#include "base/objects/host_objects.h"

namespace {

template <class Interface>
HRESULT CreateCoreObject(Interface** slot) {
    if (!slot)
        return E_INVALIDARG;
    KComPtr<Interface> object;
    const HRESULT result = _ovcore_CreateObject(Interface::kClassId, Interface::kIid, object.PutVoid());
    *slot = object.Detach();
    // The pointer decides, not the code: success without an object becomes E_FAIL.
    if (*slot)
        return S_OK;
    return FAILED(result) ? result : E_FAIL;
}

}  // namespace

HRESULT CreateBookImporter(IKBookImporter** importer) {
    return CreateCoreObject(importer);
}

HRESULT CreateRangeList(RangeList** list) {
    return CreateCoreObject(list);
}

void AssignPalettePtr(KComPtr<IKPalette>& slot, IUnknown* source) {
    slot = Query<IKPalette>(source);
}

HRESULT GetSheetPageSetup(IKSheet* sheet, IKSheetPageSetup** pageSetup) {
    if (!sheet || !pageSetup)
        return E_INVALIDARG;
    // Runs only for a page setup made just now; one already attached is returned as it is.
    const auto bind = [sheet](IKSheetPageSetup& made) { made.Bind(sheet); };
    *pageSetup = EnsureService<IKSheetPageSetup>(*sheet, ov::SheetService::PageSetup, bind).Detach();
    return *pageSetup ? S_OK : E_FAIL;
}

HRESULT GetBookSheetPageSetup(IKBookImporter* importer, int sheetIndex, IKSheetPageSetup** pageSetup) {
    if (!importer || !pageSetup)
        return E_INVALIDARG;
    *pageSetup = nullptr;
    KComPtr<IKBook> book;
    importer->GetWorkbook(book.Put());
    // With three sheets, index 2 passes and 3 gives E_FAIL, with the output already null.
    if (!book || sheetIndex < 0 || sheetIndex >= book->GetSheetCount())
        return E_FAIL;
    KComPtr<IKSheet> sheet;
    book->GetSheet(sheetIndex, sheet.Put());
    return GetSheetPageSetup(sheet.Get(), pageSetup);
}
