/*
 * Walks the shared objects loaded at the moment of the call and pins those whose path contains one
 * of the listed names. A library loaded later is not covered, so the call belongs after the
 * graphics are up and before the display closes.
 */
#include "kit/system/sanitizer_keep_libraries.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORRANDEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORRANDEL_ASAN 1
#endif
#endif

#ifdef ORRANDEL_ASAN
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

namespace {

// Marks the library no-delete: later dlclose calls (the driver's, when the
// display closes) leave it mapped.
int KeepIfGraphics(dl_phdr_info* info, size_t, void*) {
    const char* name = info->dlpi_name;
    if (name == nullptr || name[0] == '\0') return 0;
    for (const char* part : {"_dri.so", "libgallium", "libLLVM", "libEGL", "libGL", "libglapi"})
        if (std::strstr(name, part) != nullptr) {
            // RTLD_NOLOAD makes this touch only a library that is already mapped; it never brings
            // in a new one.
            dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            break;
        }
    return 0;
}

}  // namespace

void KeepGraphicsLibrariesLoaded() { dl_iterate_phdr(KeepIfGraphics, nullptr); }
#else
void KeepGraphicsLibrariesLoaded() {}
#endif
