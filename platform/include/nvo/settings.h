#pragma once

#include "win32/types.h"

// Tells the runtime that a library is loaded or unloaded.
OV_API void _XDllMainInit(void* instance, DWORD reason, void* reserved);
inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

enum class LocalString : uint32_t { WebPageFormat = 10261 };

OV_API const char16_t* _nvo_GetLocalStr(LocalString number, uint32_t reserved);

inline constexpr uint32_t kLanguageEnglish = 1033;
inline constexpr uint32_t kLanguageJapanese = 1041;

// The language of the suite's interface.
OV_API uint32_t _nvo_GetCurrentLanguage();

enum class Feature : uint32_t {
    NumberFormatOption = 0x400000E,
    BorderWidthsInPoints = 0x4000024,
};

OV_API BOOL _nvo_QueryFeatureState(Feature feature);

enum class RegistryRoot : uint32_t { Suite = 4 };

// Stores the setting's number in `value`, or `fallback` when it has none.
OV_API void _nvo_RegQueryValueExI(RegistryRoot root, const char16_t* key, const char16_t* name, int32_t fallback,
                                  int32_t* value);
