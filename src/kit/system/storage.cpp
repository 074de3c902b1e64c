// The folder of the player's files: found by the path mapping, created on the
// first start of an installed game, and tried once for writing so that a
// read-only folder or a full disk is reported before anything is lost.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "kit/kit.h"
#include "kit/system/paths.h"

namespace {

// Writes and removes a small file. A few kilobytes, so that a disk with no
// room left fails here rather than halfway through a settings file.
bool WriteTest(const std::string& folder) {
    const std::string probe = folder + "/.write-test";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    static const char kBlock[4096] = {};
    const bool written = write(fd, kBlock, sizeof kBlock) == static_cast<ssize_t>(sizeof kBlock) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    unlink(probe.c_str());
    return written && closed;
}

}  // namespace

int PrepareStorage() {
    const StorageLayout& layout = CurrentStorageLayout();
    // A run directory is used as it is, as it always was.
    if (!layout.Installed()) return kStorageReady;
    if (layout.userDir.empty()) return kStorageMissing;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(layout.userDir, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return kStorageNotAFolder;
    } else if (!fs::create_directories(layout.userDir, ec) || ec) {
        // Something in the way further up ends here too (a file where a parent should be).
        return kStorageMissing;
    }
    return WriteTest(layout.userDir) ? kStorageReady : kStorageUnwritable;
}

std::string StorageFolder() { return PlayerFolder(); }
