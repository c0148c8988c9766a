// This runtime is an English installation whose registry is empty and whose feature switches are all off.

#include "nvo/settings.h"

// It keeps nothing for each library.
void _XDllMainInit(void* /*instance*/, DWORD /*reason*/, void* /*reserved*/) {}

const char16_t* _nvo_GetLocalStr(LocalString number, uint32_t /*reserved*/) {
    return number == LocalString::WebPageFormat ? u"Web Page" : u"";
}

uint32_t _nvo_GetCurrentLanguage() {
    return kLanguageEnglish;
}

BOOL _nvo_QueryFeatureState(Feature /*feature*/) {
    return false;
}

void _nvo_RegQueryValueExI(RegistryRoot /*root*/, const char16_t* /*key*/, const char16_t* /*name*/, int32_t fallback,
                           int32_t* value) {
    *value = fallback;
}
