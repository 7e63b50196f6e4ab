// corvane-host: loads an add-on bundle and runs its menu commands.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::string bundle;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--bundle") == 0 && i + 1 < argc)
            bundle = argv[++i];
    if (bundle.empty()) {
        std::fprintf(stderr, "usage: corvane-host --bundle PATH\n");
        return 2;
    }
    void* handle = dlopen(bundle.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "corvane-host: cannot load %s: %s\n", bundle.c_str(), dlerror());
        return 1;
    }
    std::printf("loaded %s\n", bundle.c_str());
    dlclose(handle);
    return 0;
}
