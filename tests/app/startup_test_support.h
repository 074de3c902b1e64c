// Shared by the application-shell tests: a started headless kit on the
// virtual clock, a scratch working directory, and the log written meanwhile.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/scene.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"

namespace apptest {

// The kit keeps its log open from the first line on, wherever the working
// directory was then; find it through the process's open files.
inline std::string OpenLogPath() {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return "";
    std::string found;
    while (dirent* e = readdir(dir)) {
        std::string link = std::string("/proc/self/fd/") + e->d_name;
        std::error_code ec;
        auto target = std::filesystem::read_symlink(link, ec);
        // Read through the descriptor: the folder it was opened in may be gone.
        if (!ec && target.filename().string().rfind("log.txt", 0) == 0) found = link;
    }
    closedir(dir);
    return found;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The log lines (UTF-8) written since construction.
class LogTail {
public:
    LogTail() {
        LogLine("");  // opens the log if nothing has yet
        path_ = OpenLogPath();
        start_ = ReadFile(path_).size();
    }
    std::string Text() const {
        std::string all = ReadFile(path_);
        return all.size() > start_ ? all.substr(start_) : "";
    }
    bool Has(const std::string& utf8) const { return Text().find(utf8) != std::string::npos; }

private:
    std::string path_;
    size_t start_ = 0;
};

// Runs the test in a fresh empty working directory.
class ScratchDir {
public:
    ScratchDir() {
        char pattern[] = "/tmp/orrandel_app_XXXXXX";
        dir_ = mkdtemp(pattern);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& Path() const { return dir_; }

private:
    std::string dir_;
    std::filesystem::path old_;
};

// Sets LC_ALL, LC_MESSAGES and LANG (nullptr: unset) for the test's lifetime.
class ScopedLocale {
public:
    ScopedLocale(const char* all, const char* messages, const char* lang) {
        const char* values[3] = {all, messages, lang};
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            had_[i] = old != nullptr;
            if (old) old_[i] = old;
            if (values[i]) setenv(kNames[i], values[i], 1);
            else unsetenv(kNames[i]);
        }
    }
    ~ScopedLocale() {
        for (int i = 0; i < 3; ++i) {
            if (had_[i]) setenv(kNames[i], old_[i].c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    bool had_[3] = {};
    std::string old_[3];
};

inline void UseHeadlessKit() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    KitOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.messageBoxes = false;
    SetKitOptions(options);
}

// A started kit with GameScreen, as the scene loop expects.
class KitSession : public ::testing::Test {
protected:
    void SetUp() override {
        UseHeadlessKit();
        ASSERT_EQ(SetScreenMode(800, 600, 32, 60), 0);
        ASSERT_EQ(KitStart(), 0);
        GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
    }
    void TearDown() override {
        if (GameScreen != -1) DeleteImage(GameScreen);
        GameScreen = -1;
        KitEnd();
    }
};

}  // namespace apptest
