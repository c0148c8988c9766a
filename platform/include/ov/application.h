#pragma once

#include "win32/unknown.h"

// The application's two object factories. On success `object` holds one reference.
OV_API HRESULT _ovcore_CreateObject(const CLSID& classId, const IID& interfaceId, void** object);
OV_API HRESULT _appcore_CreateObject(const CLSID& classId, const IID& interfaceId, void** object);
