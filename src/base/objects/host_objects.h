#pragma once

// Creating and reaching the application's objects. A factory that gives nothing is a failure.

#include "ov/application.h"
#include "ov/importer.h"
#include "ov/page_setup.h"
#include "win32/com_ptr.h"

HRESULT CreateBookImporter(IKBookImporter** importer);
HRESULT CreateRangeList(RangeList** list);

// The slot takes the source's palette interface: null when there is no source or it is no palette.
void AssignPalettePtr(KComPtr<IKPalette>& slot, IUnknown* source);

// The sheet's page setup, which is made and bound when the sheet has none.
HRESULT GetSheetPageSetup(IKSheet* sheet, IKSheetPageSetup** pageSetup);
// E_FAIL when the importer's book has no such sheet.
HRESULT GetBookSheetPageSetup(IKBookImporter* importer, int sheetIndex, IKSheetPageSetup** pageSetup);

// The owner's service of that kind; null when it has none.
template <class Service, class Owner, class Kind>
KComPtr<Service> FindService(Owner& owner, Kind kind) {
    KComPtr<IUnknown> service;
    owner.GetService(kind, service.Put());
    return Query<Service>(service.Get());
}

// The owner's service of that kind. A missing one is made, attached and passed to `bind`; null when that fails.
template <class Service, class Owner, class Kind, class Bind>
KComPtr<Service> EnsureService(Owner& owner, Kind kind, Bind bind) {
    KComPtr<IUnknown> attached;
    owner.GetService(kind, attached.Put());
    if (attached)
        return Query<Service>(attached.Get());

    KComPtr<Service> service;
    _appcore_CreateObject(Service::kClassId, Service::kIid, service.PutVoid());
    if (!service || FAILED(owner.SetService(kind, service.Get())))
        return nullptr;
    bind(*service);
    return service;
}

template <class Service, class Owner, class Kind>
KComPtr<Service> EnsureService(Owner& owner, Kind kind) {
    return EnsureService<Service>(owner, kind, [](Service&) {});
}
