#pragma once

#include <string>

#include "win32/unknown.h"

HRESULT CoCreateGuid(GUID* guid);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::u16string StringFromCLSID(const CLSID& id);
