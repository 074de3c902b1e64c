#include "kit/system/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "kit/kit.h"
#include "kit/system/log_file.h"
#include "kit/system/paths.h"

namespace {

int g_lockFd = -1;

// FNV-1a: the same folder always gives the same name.
uint64_t FolderKey(const std::string& folder) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : folder) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string InstanceLockPath() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string folder = fs::weakly_canonical(PlayerFolder(), ec).string();
    if (ec || folder.empty()) folder = PlayerFolder();
    // Not the shared temporary folder: other users could hold a name there.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/' || !fs::is_directory(runtime, ec)) return folder + "/orrandel.lock";
    char name[40];
    std::snprintf(name, sizeof name, "/orrandel-%016llx.lock", static_cast<unsigned long long>(FolderKey(folder)));
    return runtime + std::string(name);
}

bool AcquireInstanceLock() {
    if (g_lockFd >= 0) return true;
    const std::string path = InstanceLockPath();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A lock that cannot be made at all (a read-only folder) says nothing
    // about another copy: the game runs unguarded rather than not at all.
    if (fd < 0) return true;
    // The lock dies with the process, so a crash never leaves the game locked out.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return !held;
    }
    g_lockFd = fd;
    return true;
}

void ReleaseInstanceLock() {
    if (g_lockFd < 0) return;
    flock(g_lockFd, LOCK_UN);
    close(g_lockFd);
    g_lockFd = -1;
}

int ClaimInstance() {
    if (!GetKitOptions().singleInstance || AcquireInstanceLock()) return 0;
    // The copy that runs owns the log; this one only adds its reason to it.
    KeepExistingLog();
    return -1;
}
