#include <dlfcn.h>

#include <string>

#include "nvo/download_cache.h"

namespace {

using DigestFunction = void (*)(const char* bytes, size_t size, unsigned char* digest);

constexpr char kModuleFile[] = "libnvodigest.so";

// The digest module lies beside the runtime's own library. It is loaded once, at the first digest, and kept for the
// life of the process; null when it or its function is missing.
DigestFunction Digester() {
    static const DigestFunction function = []() -> DigestFunction {
        Dl_info self{};
        if (!dladdr(reinterpret_cast<void*>(&_XMakeMD5), &self) || !self.dli_fname)
            return nullptr;
        std::string path = self.dli_fname;
        path.erase(path.find_last_of('/') + 1);
        path += kModuleFile;
        void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        if (void* const found = dlsym(handle, "nvo_md5"))
            return reinterpret_cast<DigestFunction>(found);
        dlclose(handle);
        return nullptr;
    }();
    return function;
}

}  // namespace

// Without the module the digest is all zeros, which callers take for no digest.
void _XMakeMD5(std::string_view bytes, Md5Digest& digest) {
    digest.fill(0);
    if (const DigestFunction function = Digester())
        function(bytes.data(), bytes.size(), digest.data());
}
