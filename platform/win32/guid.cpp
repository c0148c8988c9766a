/*
 * Fills identifiers with bytes from the kernel's random source and prints them in braces as
 * upper-case hexadecimal groups.
 */
#include "win32/guid.h"

#include <sys/random.h>

#include <cstdio>

#include "win32/code_page.h"

HRESULT CoCreateGuid(GUID* guid) {
    return getrandom(guid, sizeof *guid, 0) == sizeof *guid ? S_OK : E_FAIL;
}

std::u16string StringFromCLSID(const CLSID& id) {
    const uint8_t* tail = id.data4;
    // The sizeof counts the closing null as well, 39 bytes in all.
    char text[sizeof "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.data1, id.data2, id.data3,
                  tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
    return Utf8ToWide(text);
}
