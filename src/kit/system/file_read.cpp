/*
 * Both entry points go through ReadFile, which opens the path, has fstat vouch for a regular file
 * and lets ReadUpTo collect the bytes. They differ only in what a longer file means: a failure for
 * ReadWholeFile, a plain cut for ReadFileStart. After any failure the caller's string is empty.
 */
#include "kit/system/file_read.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads up to limit bytes; *more tells whether the file goes on past them.
bool ReadUpTo(int fd, size_t sizeHint, size_t limit, std::string* bytes, bool* more) {
    // Only a hint: the file may change size while it is read, so the loop runs until read gives 0.
    bytes->reserve(std::min(sizeHint, limit));
    char block[1 << 16];
    *more = false;
    for (;;) {
        const size_t room = limit - bytes->size();
        // One byte past the limit shows whether the file is longer.
        const size_t want = room < sizeof block ? room + 1 : sizeof block;
        const ssize_t got = read(fd, block, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        // With limit 10 and 10 bytes stored, room is 0 and want 1: one byte got means more, none
        // means the file ends exactly at the limit.
        if (static_cast<size_t>(got) > room) {
            bytes->append(block, room);
            *more = true;
            return true;
        }
        bytes->append(block, static_cast<size_t>(got));
    }
}

bool ReadFile(const std::string& nativePath, std::string* bytes, size_t maxBytes, bool wholeOnly) {
    bytes->clear();
    const int fd = open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    bool ok = false;
    struct stat info {};
    // Asked of the open descriptor, so the file checked is the file read even if the path is
    // replaced meanwhile.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        try {
            bool more = false;
            ok = ReadUpTo(fd, static_cast<size_t>(info.st_size), maxBytes, bytes, &more) && !(wholeOnly && more);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    close(fd);
    if (!ok) {
        bytes->clear();
        bytes->shrink_to_fit();
    }
    return ok;
}

}  // namespace

bool ReadWholeFile(const std::string& nativePath, std::string* bytes, size_t maxBytes) {
    return ReadFile(nativePath, bytes, maxBytes, true);
}

bool ReadFileStart(const std::string& nativePath, std::string* bytes, size_t maxBytes) {
    return ReadFile(nativePath, bytes, maxBytes, false);
}
