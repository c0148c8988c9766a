#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

int main() {
    const auto plugin = std::filesystem::read_symlink("/proc/self/exe").parent_path() / OV_PLUGIN_PATH;
    if (dlopen(plugin.c_str(), RTLD_LAZY))
        return 0;
    std::fprintf(stderr, "ovhost: %s\n", dlerror());
    return 1;
}
