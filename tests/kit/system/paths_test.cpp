// The path mapping: stored names to native paths, in a run directory and
// installed, and which names are the player's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "kit/system/paths.h"

namespace {

namespace fs = std::filesystem;

// Puts the layout back as the tests found it.
class LayoutScope {
public:
    LayoutScope() : saved_(CurrentStorageLayout()) {}
    ~LayoutScope() { SetStorageLayout(saved_); }

private:
    StorageLayout saved_;
};

TEST(PathsTest, RunDirectoryNamesStayRelative) {
    LayoutScope scope;
    SetStorageLayout({});
    struct Case {
        std::string game;
        std::string native;
    };
    const Case cases[] = {
        {"dat\\score.dat", "dat/score.dat"},
        {"model_object\\field_tree.mqo", "model_object/field_tree.mqo"},
        {"log.txt", "log.txt"},
        {"", ""},
        // 表 is 0x95 0x5C in Shift-JIS: its second byte is not a separator.
        {"dat\\\x95\x5C.dat", "dat/表.dat"},
        // A ".." folder names nothing, whichever separator it uses.
        {"..\\config.ini", ""},
        {"dat\\..\\..\\x", ""},
        {"img/../../x.png", ""},
        {"..", ""},
        {"dat\\..x\\y..", "dat/..x/y.."},
    };
    for (const Case& c : cases) EXPECT_EQ(NativePath(c.game), c.native) << c.game;
}

TEST(PathsTest, InstalledPlayerFilesGoToTheUserDirectoryAndDataToTheInstall) {
    LayoutScope scope;
    SetStorageLayout({"/usr/share/orrandel", "/home/p/.local/share/orrandel"});
    const std::string user = "/home/p/.local/share/orrandel/", data = "/usr/share/orrandel/";
    struct Case {
        const char* game;
        bool player;
    } cases[] = {
        {"config.ini", true},           {"log.txt", true},
        {"dat", true},                  {"dat\\score.dat", true},
        {"dat\\spellresult.dat", true}, {"dat\\saveReplayLog.txt", true},
        {"dat\\spellpractice.dat", true},
        {"dat\\stage1_ini", true},      {"dat\\stage0_pry", true},
        {"rpy", true},                  {"rpy\\tamvel_replay15.rpy", true},
        {"screenshots", true},          {"screenshots\\shot0001.png", true},
        {"dat\\string.dat", false},     {"dat\\stage.dat", false},
        {"dat\\spellname.txt", false},  {"dat\\caution.png", false},
        {"dat\\stage12_ini", false},    {"dat\\score.dat.bak", false},
        {"img\\chars.png", false},      {"audio\\OK.ogg", false},
        {"model_base\\field1_all.mqo", false}, {"rpyx\\a", false},
        {"config.ini\\x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlayerFileName(c.game), c.player) << c.game;
        std::string native = c.game;
        for (char& ch : native)
            if (ch == '\\') ch = '/';
        EXPECT_EQ(NativePath(c.game), (c.player ? user : data) + native) << c.game;
    }
    EXPECT_EQ(NativePath("dat\\..\\..\\..\\etc\\passwd"), "");
    EXPECT_EQ(PlayerFolder(), "/home/p/.local/share/orrandel");

    // Without a home the player's files name nothing; the data is still found.
    SetStorageLayout({"/usr/share/orrandel", ""});
    EXPECT_EQ(NativePath("config.ini"), "");
    EXPECT_EQ(NativePath("dat\\score.dat"), "");
    EXPECT_EQ(NativePath("dat\\string.dat"), data + "dat/string.dat");
}

TEST(PathsTest, ContainedNames) {
    for (const char* name : {"leaf.png", "sub\\leaf.png", "a/b/c", "..leaf.png", "leaf..", ""})
        EXPECT_TRUE(IsContainedName(name)) << name;
    for (const char* name : {"..", "..\\leaf.png", "sub\\..\\..\\x", "a/../b", "/etc/x", "\\x", "C:x", "c:\\x"})
        EXPECT_FALSE(IsContainedName(name)) << name;
}

// The install is found beside the program; the per-user directory follows
// XDG_DATA_HOME, then HOME, each only when absolute.
TEST(PathsTest, LayoutFromWhereTheProgramLies) {
    char pattern[] = "/tmp/orrandel_layout_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/orrandel/dat");
    std::ofstream(root / "usr/bin/orrandel") << "";
    fs::create_directories(root / "build/run/dat");
    std::ofstream(root / "build/orrandel") << "";
    const std::string program = (root / "usr/bin/orrandel").string();

    StorageLayout installed = FindStorageLayout(program, "../share/orrandel", "/x/data", "/x/home");
    EXPECT_TRUE(installed.Installed());
    EXPECT_EQ(installed.dataDir, (root / "usr/share/orrandel").string());
    EXPECT_EQ(installed.userDir, "/x/data/orrandel");
    EXPECT_EQ(FindStorageLayout(program, "../share/orrandel", nullptr, "/x/home").userDir,
              "/x/home/.local/share/orrandel");
    EXPECT_EQ(FindStorageLayout(program, "../share/orrandel", "", "/x/home/").userDir,
              "/x/home/.local/share/orrandel");
    EXPECT_EQ(FindStorageLayout(program, "../share/orrandel", "relative/data", "/x/home").userDir,
              "/x/home/.local/share/orrandel");

    // A program with no install beside it works in its run directory.
    for (const std::string& other : {(root / "build/orrandel").string(), std::string()}) {
        const StorageLayout run = FindStorageLayout(other, "../share/orrandel", "/x/data", "/x/home");
        EXPECT_FALSE(run.Installed()) << other;
        EXPECT_EQ(run.userDir, "") << other;
    }
    fs::remove_all(root);
}

}  // namespace
