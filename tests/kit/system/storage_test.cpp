// Preparing the folder of the player's files, and the one-copy lock on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/kit.h"
#include "kit/system/instance_lock.h"
#include "kit/system/paths.h"

namespace {

namespace fs = std::filesystem;

class Storage : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CurrentStorageLayout();
        char pattern[] = "/tmp/orrandel_storage_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "share/dat");
    }
    void TearDown() override {
        SetStorageLayout(saved_);
        fs::remove_all(root_);
    }
    void UseUserDir(const fs::path& dir) { SetStorageLayout({(root_ / "share").string(), dir.string()}); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    StorageLayout saved_;
    fs::path root_;
};

TEST_F(Storage, TheUserDirectoryIsMadeOnTheFirstStartAndLeftCleanAfterwards) {
    const fs::path user = root_ / "home/.local/share/orrandel";
    UseUserDir(user);
    EXPECT_EQ(PrepareStorage(), kStorageReady);
    ASSERT_TRUE(fs::is_directory(user));
    std::ofstream(user / "config.ini") << "[config]\n";
    EXPECT_EQ(PrepareStorage(), kStorageReady);
    // Only what was there: the write test leaves nothing behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(user)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"config.ini"});
    EXPECT_EQ(StorageFolder(), user.string());
}

TEST_F(Storage, AFileInTheWayOrNoHomeIsReportedAndNothingIsTouched) {
    std::ofstream(root_ / "orrandel") << "keep me";
    UseUserDir(root_ / "orrandel");
    EXPECT_EQ(PrepareStorage(), kStorageNotAFolder);
    EXPECT_EQ(Read(root_ / "orrandel"), "keep me");

    std::ofstream(root_ / "notadir") << "keep me too";
    UseUserDir(root_ / "notadir/share/orrandel");
    EXPECT_EQ(PrepareStorage(), kStorageMissing);
    EXPECT_EQ(Read(root_ / "notadir"), "keep me too");

    UseUserDir("");
    EXPECT_EQ(PrepareStorage(), kStorageMissing);
}

// A disk that takes no more bytes (here: a file-size limit of 0, whose signal
// is ignored as a full disk sends none) is found before anything is written.
TEST_F(Storage, AFullDiskIsFoundByTheWriteTest) {
    const fs::path user = root_ / "user";
    fs::create_directories(user);
    std::ofstream(user / "score.dat") << "scores";
    UseUserDir(user);
    EXPECT_EXIT(
        {
            signal(SIGXFSZ, SIG_IGN);
            rlimit none;
            none.rlim_cur = none.rlim_max = 0;
            setrlimit(RLIMIT_FSIZE, &none);
            std::_Exit(PrepareStorage() == kStorageUnwritable ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Read(user / "score.dat"), "scores");
    EXPECT_FALSE(fs::exists(user / ".write-test"));
}

TEST_F(Storage, ARunDirectoryIsUsedAsItIs) {
    SetStorageLayout({});
    EXPECT_EQ(PrepareStorage(), kStorageReady);
    EXPECT_EQ(StorageFolder(), fs::current_path().string());
}

// One lock per folder of player's files: copies that keep their files apart
// do not hold each other up; the lock sits in the runtime directory, or in
// that folder when there is none.
TEST_F(Storage, TheLockIsPerPlayersFolderInTheRuntimeDirectory) {
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = before ? before : "";
    const fs::path runtime = root_ / "runtime";
    fs::create_directories(runtime);
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    UseUserDir(root_ / "a");
    const std::string lockA = InstanceLockPath();
    EXPECT_EQ(fs::path(lockA).parent_path(), runtime);
    UseUserDir(root_ / "b");
    const std::string lockB = InstanceLockPath();
    EXPECT_NE(lockA, lockB);
    UseUserDir(root_ / "a");
    EXPECT_EQ(InstanceLockPath(), lockA);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(InstanceLockPath(), (root_ / "a/orrandel.lock").string());
    setenv("XDG_RUNTIME_DIR", "relative/runtime", 1);
    EXPECT_EQ(InstanceLockPath(), (root_ / "a/orrandel.lock").string());

    // Another copy's lock turns this one away; the other folder's lock does not.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const int other = open(lockA.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    KitOptions options;
    options.singleInstance = true;
    SetKitOptions(options);
    EXPECT_EQ(ClaimInstance(), -1);
    UseUserDir(root_ / "b");
    EXPECT_EQ(ClaimInstance(), 0);
    ReleaseInstanceLock();
    UseUserDir(root_ / "a");
    close(other);
    EXPECT_EQ(ClaimInstance(), 0);
    ReleaseInstanceLock();
    SetKitOptions({});
    EXPECT_EQ(ClaimInstance(), 0);  // without the option there is no lock at all

    if (before)
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
