#pragma once

#include <memory>

#include "base/text/text.h"
#include "win32/types.h"

// Unpacks a MIME HTML archive into a folder of files that refer to each other.
struct IKMHT2HTM {
    virtual ~IKMHT2HTM() = default;

    // Names the archive and, unless it is only to be tested, the folder to unpack into and the code page
    // of its header lines.
    virtual HRESULT Init(const char16_t* archivePath, const char16_t* outputFolder, UINT codePage) = 0;

    // Judged from the header lines at the start of the file.
    virtual bool IsMHT() = 0;

    virtual HRESULT Unpack() = 0;

    // The unpacked main page; null when there is none.
    virtual const char16_t* GetMainFile() = 0;

    // Deletes what Unpack made.
    virtual HRESULT Cleanup() = 0;
};

// The test of IsMHT, for a caller who must tell a file that is no archive (S_FALSE) from one that cannot be read
// (E_FAIL).
HRESULT IsMhtFile(WStringView path);

std::unique_ptr<IKMHT2HTM> CreateMhtUnpacker();
