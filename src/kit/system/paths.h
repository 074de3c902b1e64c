// Where the game's files are. The game names every file by its stored form
// ("dat\score.dat": '\' between folders, relative, Shift-JIS); NativePath is
// the one place that turns such a name into the path that is opened,
// created, listed or removed.
//
// Two layouts:
// - Run directory (make play, the tests, the headless runner): the working
//   directory holds the data and receives everything the game writes; names
//   stay relative to it.
// - Installed: the program finds its data in the folder it was installed
//   with (<bin>/../share/orrandel), and the player's own files (settings,
//   log, scores, spell results, replays and their parts, screenshots) live in
//   the per-user directory $XDG_DATA_HOME/orrandel (~/.local/share/orrandel
//   when XDG_DATA_HOME is unset). A player's file is never looked up among
//   the installed data.
// A name with a ".." folder names no file at all (NativePath gives "").
#pragma once

#include <string>
#include <string_view>

std::string NativePath(std::string_view gamePath);

struct StorageLayout {
    std::string dataDir;  // installed data; "" in a run directory
    std::string userDir;  // the per-user directory; "" in a run directory (or without any home)
    bool Installed() const { return !dataDir.empty(); }
};

// Decided once, at the first use, from where the program lies and from the
// environment; tests set their own.
const StorageLayout& CurrentStorageLayout();
void SetStorageLayout(const StorageLayout& layout);

// The layout for a program at programPath: installed when the data folder
// dataFromProgram (relative to the program's folder) holds the game's "dat"
// folder; the per-user directory from XDG_DATA_HOME, else HOME (either only
// when absolute), else the account's home.
StorageLayout FindStorageLayout(const std::string& programPath, const std::string& dataFromProgram,
                                const char* xdgDataHome, const char* home);

// True for the stored names of the player's own files and their folders
// (config.ini, log.txt, dat\score.dat, rpy\..., ...).
bool IsPlayerFileName(std::string_view gamePath);

// True for a name that stays inside the folder it is taken relative to: not
// absolute, no drive letter, no ".." folder. Names read from data files must
// pass it before they are used.
bool IsContainedName(std::string_view gamePath);

// The folder that receives the player's files, as a native absolute path
// (the working directory in a run directory).
std::string PlayerFolder();
