// Keeps a fuzzed filter away from the network and from every file outside a private $TMPDIR.
// The linker sends the filter's calls of the two runtime functions here.

#include <cstdlib>

#include "base/io/files.h"
#include "nvo/transfer.h"
#include "win32/file_system.h"

namespace {

class Sandbox {
public:
    Sandbox() {
        std::string path = NativePath(GetTempPathW()) + "ovhtmrw-fuzz-XXXXXX";
        if (!mkdtemp(path.data()))
            std::abort();
        setenv("TMPDIR", path.c_str(), 1);
        // For what the runtime fetches on its own account.
        setenv("all_proxy", "http://127.0.0.1:9", 1);
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ftp_proxy", "no_proxy", "NO_PROXY"})
            unsetenv(name);
        path_ = Utf8ToWide(path);
    }
    ~Sandbox() { RemoveTree(path_); }

    bool Holds(WStringView file) const {
        // The folder decides, since the file itself may be about to be created.
        const WStringView folder = file.substr(0, file.rfind('/'));
        return folder == path_ || IsInsideFolder(folder, path_);
    }

private:
    WString path_;
};

const Sandbox sandbox;

}  // namespace

OV_API HRESULT __real__XCreateStreamOnFile(const char16_t* path, DWORD mode, IStream** stream);

OV_API HRESULT __wrap__XCreateStreamOnFile(const char16_t* path, DWORD mode, IStream** stream) {
    if (sandbox.Holds(ViewOf(path)))
        return __real__XCreateStreamOnFile(path, mode, stream);
    // A page may name any file to read, but nothing may ever be written out there.
    if (mode & (STGM_WRITE | STGM_READWRITE) && StartsWithNoCase(ViewOf(path), u"/") &&
        PathFileExistsW(ViewOf(path).substr(0, ViewOf(path).rfind('/') + 1)))
        std::abort();
    *stream = nullptr;
    return STG_E_ACCESSDENIED;
}

OV_API bool __wrap__XUrlTransfer(const UrlRequest& /*request*/, IStream* /*body*/) {
    return false;
}
