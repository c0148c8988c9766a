// The application's object factories.
#include <span>

#include "host/book/importer.h"
#include "host/services/autofilter.h"
#include "host/services/hyperlinks.h"
#include "host/services/page_setup.h"
#include "host/services/range_list.h"
#include "host/services/sheet_protection.h"
#include "host/services/views.h"
#include "ov/application.h"

namespace host {
namespace {

struct ObjectClass {
    GUID id;
    // A plain function pointer, to which a lambda without captures converts, so the tables can be
    // constexpr.
    KComPtr<IUnknown> (*make)();
};

template <class Interface, class Class>
constexpr ObjectClass ClassOf() {
    // Interface supplies the id under which Class is found and the path to IUnknown, which matters
    // for a class with two interfaces, such as SheetView.
    return {Interface::kClassId, []() -> KComPtr<IUnknown> { return KComPtr<Interface>(MakeComObject<Class>()); }};
}

constexpr ObjectClass kCoreClasses[] = {
    {IKBookImporter::kClassId, []() -> KComPtr<IUnknown> { return MakeImporter(); }},
    {RangeList::kClassId, []() -> KComPtr<IUnknown> { return MakeRangeList(); }},
};

constexpr ObjectClass kServiceClasses[] = {
    ClassOf<IKBookView, BookView>(),
    ClassOf<IKSheetView, SheetView>(),
    ClassOf<IKSheetProtection, SheetProtection>(),
    ClassOf<IKSheetPageSetup, PageSetup>(),
    ClassOf<IKHyperlinks, Hyperlinks>(),
    ClassOf<IKAutoFilter, AutoFilter>(),
};

HRESULT Create(std::span<const ObjectClass> classes, const GUID& classId, const IID& iid, void** object) {
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    for (const ObjectClass& candidate : classes) {
        // The reference from make() ends with this statement: the caller's is the one that
        // QueryInterface takes, and if that fails the new object goes away.
        if (candidate.id == classId)
            return candidate.make()->QueryInterface(iid, object);
    }
    // An id that is not in the table gets the same code as a missing interface, and the result is
    // null by now.
    return E_NOINTERFACE;
}

}  // namespace
}  // namespace host

// Knows only the importer and the range list; the ids of views, protection, page setup, links and
// filters go to _appcore_CreateObject.
HRESULT _ovcore_CreateObject(const GUID& classId, const IID& iid, void** object) {
    return host::Create(host::kCoreClasses, classId, iid, object);
}

HRESULT _appcore_CreateObject(const GUID& classId, const IID& iid, void** object) {
    return host::Create(host::kServiceClasses, classId, iid, object);
}
