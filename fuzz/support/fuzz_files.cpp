/*
 * Gives a target its own working directory and writes inputs there at the paths the game's readers
 * open. StartFuzzScratch has to come before PutGameFile, because game paths resolve against the
 * directory it changes to.
 */
#include "fuzz_files.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "kit/kit.h"
#include "kit/system/paths.h"

namespace {

[[noreturn]] void Die(const char* what) {
    std::perror(what);
    std::abort();
}

std::string MakeScratch() {
    if (const char* given = std::getenv("ORRANDEL_FUZZ_SCRATCH")) {
        // The result is ignored: a directory that already exists will do, and one that could not
        // be made stops the run at chdir.
        mkdir(given, 0700);
        return given;
    }
    for (const char* base : {"/dev/shm", "/tmp"}) {
        // mkdtemp replaces the six X's in place, so the string returned is the real name.
        std::string pattern = std::string(base) + "/orrandel-fuzz.XXXXXX";
        if (mkdtemp(pattern.data())) return pattern;
    }
    Die("mkdtemp");
}

}  // namespace

void StartFuzzScratch() {
    static bool started = false;
    if (started) return;
    started = true;
    const std::string dir = MakeScratch();
    if (chdir(dir.c_str()) != 0) Die("chdir");
    for (const char* folder : {"dat", "rpy", "img", "audio", "model_base", "model_object"}) mkdir(folder, 0700);
    // Millions of runs log millions of lines; nobody reads them here.
    std::remove("log.txt");
    // symlink refuses a name already in use, so a reused directory must lose its old log.txt
    // first.
    if (symlink("/dev/null", "log.txt") != 0) Die("symlink");
    KitOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.messageBoxes = false;
    SetKitOptions(options);
}

void PutGameFile(std::string_view gamePath, const uint8_t* data, size_t size) {
    PutGameFile(gamePath, std::string_view(reinterpret_cast<const char*>(data), size));
}

void PutGameFile(std::string_view gamePath, std::string_view bytes) {
    const std::string path = NativePath(gamePath);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) Die(path.c_str());
    // Buffered bytes may reach the file only at fclose, so its result counts too.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) Die(path.c_str());
}

void RemoveGameFile(std::string_view gamePath) { std::remove(NativePath(gamePath).c_str()); }
