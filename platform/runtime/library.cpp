#include "nvo/library.h"

#include <dlfcn.h>

#include "win32/code_page.h"

HMODULE _Xloadlibrary(const char16_t* name, DWORD /*flags*/) {
    // With a bare name the loader looks in the system's folders, never in the working folder or beside a page.
    const std::string file = WideToUtf8(name ? name : u"");
    if (file.empty() || file.find('/') != std::string::npos)
        return nullptr;
    return static_cast<HMODULE>(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

HRESULT _Xgetprocaddr(HMODULE library, const char* name, void** address) {
    *address = library ? dlsym(library, name) : nullptr;
    return *address ? S_OK : E_FAIL;
}

void _Xfreelibrary(HMODULE library) {
    if (library)
        dlclose(library);
}
