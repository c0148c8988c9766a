#include "entry/streaming_import.h"

#include "base/io/memory_blocks.h"
#include "base/names/name_tables.h"
#include "base/objects/host_objects.h"
#include "import/stream/dispatch_runner.h"
#include "import/stream/give_up_lookahead.h"
#include "win32/file_system.h"

namespace {

class KOVModuleCreateHelper final : public IOVModuleCreateHelper {
public:
    HRESULT CreateSheetView(IKSheetView** view) override { return CreateView(view); }
    HRESULT QuerySheetView(IUnknown* object, IKSheetView** view) override { return QueryView(object, view); }
    HRESULT CreateBookView(IKBookView** view) override { return CreateView(view); }
    HRESULT QueryBookView(IUnknown* object, IKBookView** view) override { return QueryView(object, view); }
    HRESULT CreateRange(RangeList** ranges) override { return CreateRangeList(ranges); }

private:
    template <class View>
    static HRESULT CreateView(View** view) {
        return _appcore_CreateObject(View::kClassId, View::kIid, reinterpret_cast<void**>(view));
    }

    template <class View>
    static HRESULT QueryView(IUnknown* object, View** view) {
        return object->QueryInterface(View::kIid, reinterpret_cast<void**>(view));
    }
};

}  // namespace

HRESULT TryStreamingImport(const char16_t* path, IKBookImporter& importer) {
    if (!path || GetFileSize(path).value_or(0) <= kStreamingThreshold)
        return E_FAIL;
    const GiveUpLookahead lookahead(path);
    return RunStreamingImport(FilterMedium::OfFile(path), importer, &lookahead.GivesUp());
}

HRESULT RunStreamingImport(const FilterMedium& source, IKBookImporter& importer,
                           const std::atomic<bool>* lookaheadGivesUp) {
    const LibraryCall call;
    KOVModuleCreateHelper factory;
    return KHtmlDispathRunner(source, factory, importer, lookaheadGivesUp).Run();
}
