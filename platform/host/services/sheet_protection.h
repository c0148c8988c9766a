/*
 * Keeps the protection flags last set for a sheet; SetProtection replaces them as a whole, and
 * Bind only checks that there is a sheet.
 */
#pragma once

#include "host/object.h"
#include "ov/protection.h"

namespace host {

class SheetProtection : public Implements<IKSheetProtection> {
public:
    ov::SheetProtectionFlags Flags() const { return flags_; }

    HRESULT SetProtection(ov::SheetProtectionFlags flags) override { return Assign(flags_, flags); }
    HRESULT Bind(IKSheet* sheet) override { return sheet ? S_OK : E_INVALIDARG; }

private:
    ov::SheetProtectionFlags flags_;
};

}  // namespace host
