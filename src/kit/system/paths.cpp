#include "kit/system/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "kit/text/text_encoding.h"

#ifndef ORRANDEL_DATA_FROM_PROGRAM
#define ORRANDEL_DATA_FROM_PROGRAM "../share/orrandel"
#endif

namespace {

namespace fs = std::filesystem;

std::optional<StorageLayout>& Layout() {
    static std::optional<StorageLayout> layout;
    return layout;
}

// The stored name as a '/'-separated UTF-8 path. Converting first leaves
// only real separators: in Shift-JIS 0x5C can also be the second byte of a
// Japanese character.
std::string Separated(std::string_view gamePath) {
    std::string path = SjisToUtf8(gamePath);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool HasDotDotFolder(const std::string& path) {
    size_t start = 0;
    for (;;) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        if (end == path.size()) return false;
        start = end + 1;
    }
}

bool Contained(const std::string& path) {
    if (!path.empty() && path[0] == '/') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
    return !HasDotDotFolder(path);
}

// '?' stands for any one character.
bool Matches(std::string_view name, std::string_view pattern) {
    if (name.size() != pattern.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (pattern[i] != '?' && pattern[i] != name[i]) return false;
    return true;
}

// The player's files by their stored names; the folders are named for
// creating and listing them. Everything else is the game's data.
constexpr std::string_view kPlayerFiles[] = {
    "config.ini", "log.txt", "dat", "dat/score.dat", "dat/spellresult.dat", "dat/spellpractice.dat",
    "dat/saveReplayLog.txt",
    "dat/stage?_ini", "dat/stage?_pry", "rpy", "screenshots",
};
constexpr std::string_view kPlayerFolders[] = {"rpy/", "screenshots/"};

bool PlayerName(const std::string& path) {
    for (std::string_view pattern : kPlayerFiles)
        if (Matches(path, pattern)) return true;
    for (std::string_view folder : kPlayerFolders)
        if (path.compare(0, folder.size(), folder) == 0) return true;
    return false;
}

bool Absolute(const char* dir) { return dir && dir[0] == '/'; }

}  // namespace

StorageLayout FindStorageLayout(const std::string& programPath, const std::string& dataFromProgram,
                                const char* xdgDataHome, const char* home) {
    StorageLayout layout;
    std::error_code ec;
    const fs::path data = fs::path(programPath).parent_path() / dataFromProgram;
    if (programPath.empty() || !fs::is_directory(data / "dat", ec)) return layout;
    layout.dataDir = fs::weakly_canonical(data, ec).string();
    if (ec || layout.dataDir.empty()) layout.dataDir = data.lexically_normal().string();
    // XDG_DATA_HOME and HOME count only when absolute, as the XDG rules ask.
    fs::path base;
    if (Absolute(xdgDataHome)) {
        base = xdgDataHome;
    } else {
        std::string homeDir = Absolute(home) ? home : "";
        if (homeDir.empty())
            if (const passwd* account = getpwuid(getuid()); account && Absolute(account->pw_dir))
                homeDir = account->pw_dir;
        if (!homeDir.empty()) base = fs::path(homeDir) / ".local" / "share";
    }
    // No home at all: the per-user directory stays unknown, the player's
    // files name nothing, and preparing the storage reports it.
    if (!base.empty()) layout.userDir = (base / "orrandel").lexically_normal().string();
    return layout;
}

const StorageLayout& CurrentStorageLayout() {
    std::optional<StorageLayout>& layout = Layout();
    if (!layout) {
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        layout = FindStorageLayout(ec ? std::string() : program.string(), ORRANDEL_DATA_FROM_PROGRAM,
                                   std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    }
    return *layout;
}

void SetStorageLayout(const StorageLayout& layout) { Layout() = layout; }

bool IsPlayerFileName(std::string_view gamePath) { return PlayerName(Separated(gamePath)); }

bool IsContainedName(std::string_view gamePath) { return Contained(Separated(gamePath)); }

std::string NativePath(std::string_view gamePath) {
    std::string path = Separated(gamePath);
    if (HasDotDotFolder(path)) return "";
    const StorageLayout& layout = CurrentStorageLayout();
    if (!layout.Installed() || path.empty() || path[0] == '/') return path;
    if (!PlayerName(path)) return layout.dataDir + "/" + path;
    return layout.userDir.empty() ? std::string() : layout.userDir + "/" + path;
}

std::string PlayerFolder() {
    const StorageLayout& layout = CurrentStorageLayout();
    if (layout.Installed()) return layout.userDir;
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string(".") : here.string();
}
