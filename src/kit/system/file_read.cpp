#include "kit/system/file_read.h"

#include <cstdio>
#include <new>

bool ReadWholeFile(const std::string& nativePath, std::string* bytes) {
    bytes->clear();
    std::FILE* file = std::fopen(nativePath.c_str(), "rb");
    if (!file) return false;
    bool ok = true;
    try {
        char block[1 << 16];
        for (;;) {
            const size_t got = std::fread(block, 1, sizeof block, file);
            bytes->append(block, got);
            if (got < sizeof block) break;
        }
        // A directory opens on this platform but fails its first read.
        ok = std::ferror(file) == 0;
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    std::fclose(file);
    if (!ok) {
        bytes->clear();
        bytes->shrink_to_fit();
    }
    return ok;
}
