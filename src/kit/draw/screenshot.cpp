// Screenshots: F12 asks for one (PumpMessages); the game hands over its
// screen at the next frame it draws, and it is kept as the next free
// numbered PNG in the screenshots folder of the player's files.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/draw/screenshot.h"
#include "kit/kit.h"
#include "kit/system/paths.h"

namespace {

bool g_wanted = false;

constexpr const char* kFolder = "screenshots";
constexpr const char* kPrefix = "orrandel_";

// The number of a file named orrandel_NNNN.png, or 0.
long ShotNumber(const std::string& name) {
    const size_t prefix = std::char_traits<char>::length(kPrefix);
    if (name.size() <= prefix + 4 || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - 4, 4, ".png") != 0)
        return 0;
    const std::string digits = name.substr(prefix, name.size() - prefix - 4);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::strtol(digits.c_str(), nullptr, 10);
}

std::string ShotName(long number) {
    char name[64];
    std::snprintf(name, sizeof name, "%s\\%s%04ld.png", kFolder, kPrefix, number);
    return name;
}

}  // namespace

void RequestScreenshot() { g_wanted = true; }

bool ScreenshotRequested() { return g_wanted; }

int SaveScreenshot(KitImage image, std::string* storedName) {
    g_wanted = false;
    namespace fs = std::filesystem;
    const std::string folder = NativePath(kFolder);
    std::error_code ec;
    if (folder.empty() || (!fs::create_directories(folder, ec) && ec)) return -1;
    // After the highest number there: a file taken away leaves its number free.
    long next = 1;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        next = std::max(next, ShotNumber(entry.path().filename().string()) + 1);
    if (ec) return -1;
    // Written whole under a working name, then linked to its number: a link
    // never replaces a file that is there. (One copy of the game uses the
    // folder at a time, so one working name serves.)
    const std::string written = folder + "/.saving.png";
    if (SaveImagePng(image, written) != 0) return -1;
    int result = -1;
    for (int tries = 0; tries < 100; ++tries, ++next) {
        const std::string name = ShotName(next);
        if (link(written.c_str(), NativePath(name).c_str()) == 0) {
            if (storedName) *storedName = name;
            result = 0;
            break;
        }
        if (errno != EEXIST) break;
    }
    unlink(written.c_str());
    return result;
}
