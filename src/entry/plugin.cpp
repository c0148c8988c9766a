// The plug-in's life: loading, registration, initialisation and the end.

#include "nvo/settings.h"
#include "ovhtmrw/filter.h"

namespace {

constexpr uint32_t kHtmlFormatId = 0xFFF00008;
// The host's own codes for what kind of format this is and what the filter can do with it.
constexpr uint32_t kFormatKind = 1;
constexpr uint32_t kFormatAbilities = 6;

BOOL DllMain(void* instance, DWORD reason, void* reserved) {
    _XDllMainInit(instance, reason, reserved);
    return true;
}

[[gnu::constructor]] void OnLoad() {
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
}

[[gnu::destructor]] void OnUnload() {
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
}

}  // namespace

HRESULT filterpluginRegister(IFilterHost* host) {
    if (!host)
        return E_INVALIDARG;
    // The library calls serve a host that refuses the format just as well.
    host->RegisterFormat(kHtmlFormatId, u"HTM", kFormatKind, kFormatAbilities, u"*.htm;*.html",
                         _nvo_GetLocalStr(LocalString::WebPageFormat, 0));
    return S_OK;
}

HRESULT filterpluginInitialize(uint32_t /*reserved*/) {
    return S_OK;
}

HRESULT filterpluginTerminate() {
    return S_OK;
}

HRESULT filterpluginBuiltinExport(uint32_t, uint32_t, uint32_t, uint32_t) {
    return E_NOTIMPL;
}
