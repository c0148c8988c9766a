/*
 * Loads the filter library, whose path is resolved against the folder of the running executable
 * and not the working directory, and looks up each listed export by its name.
 */
#include "plugin.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

void* Checked(void* found) {
    return found ? found : throw std::runtime_error(dlerror());
}

}  // namespace

host::FilterExports LoadPlugin() {
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / OV_PLUGIN_PATH;
    // RTLD_NOW resolves the library's functions at once, so a missing one is reported here and not
    // in the middle of a run.
    void* library = Checked(dlopen(path.c_str(), RTLD_NOW));

    host::FilterExports exports;
#define OV_BIND_EXPORT(field, function) \
    exports.field = reinterpret_cast<decltype(&function)>(Checked(dlsym(library, #function)));
    OV_FILTER_EXPORTS(OV_BIND_EXPORT)
#undef OV_BIND_EXPORT
    return exports;
}
