/* LeakSanitizer's scan with a module's thread-local block 16 bytes past a page
   (every large block is, with the smallest redzones, and any block may be):
   GCC 12's runtime takes such a block for glibc 2.19's layout, reads a start
   and a size from the 16 bytes before it and scans that made-up range, and
   the scan crashes ("Tracer caught signal 11") with no report. Under the
   sanitizer build's options it must end cleanly.
   Usage: leak_scan_tls MODULE   (exit 0 clean, 3 when the block is not where
   the test needs it; a crashed scan exits 1). */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>

#include <sanitizer/lsan_interface.h>

/* Large blocks then start right behind the 16-byte chunk header at a page. */
const char* __asan_default_options(void) { return "max_redzone=16"; }

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        fprintf(stderr, "leak_scan_tls: %s\n", dlerror());
        return 2;
    }
    char* (*block)(void) = (char* (*)(void))dlsym(module, "tls_block");
    if (!block) return 2;
    const uintptr_t start = (uintptr_t)block();
    printf("leak_scan_tls: the thread-local block starts %lu bytes past a page\n", (unsigned long)(start % 4096));
    if (start % 4096 != 16) return 3;
    __lsan_do_recoverable_leak_check();
    printf("leak_scan_tls: the leak scan ended\n");
    return 0;
}
