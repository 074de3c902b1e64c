// In the browser the game's data are preloaded under /data, and the player's
// own files (settings, scores, spell results, replays and their parts) live
// under /save, a folder the page keeps in the browser's storage (IndexedDB).
#include <string>
#include <string_view>

#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"

namespace {

// '?' stands for any one character; a trailing '*' for any rest.
bool Matches(std::string_view name, std::string_view pattern) {
    if (!pattern.empty() && pattern.back() == '*') {
        pattern.remove_suffix(1);
        if (name.size() < pattern.size()) return false;
        name = name.substr(0, pattern.size());
    }
    if (name.size() != pattern.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (pattern[i] != '?' && pattern[i] != name[i]) return false;
    return true;
}

// The player's files and the folders they are created in.
constexpr std::string_view kPlayerNames[] = {
    "config.ini", "dat", "dat/score.dat", "dat/spellresult.dat", "dat/saveReplayLog.txt",
    "dat/stage?_ini", "dat/stage?_pry", "rpy", "rpy/*",
};

}  // namespace

std::string NativePath(std::string_view gamePath) {
    // Converted first: in Shift-JIS 0x5C can also be the second byte of a character.
    std::string path = SjisToUtf8(gamePath);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || path[0] == '/') return path;
    for (std::string_view pattern : kPlayerNames)
        if (Matches(path, pattern)) return "/save/" + path;
    return "/data/" + path;
}
