// Window life: screen modes, presenting, closing and the single-instance lock.
#include <fcntl.h>
#include <sys/file.h>

#include <fstream>

#include "kit/gfx_fixture.h"
#include "kit/kit_stats.h"
#include "kit/system/instance_lock.h"

namespace {

TEST(ScreenModeTest, ModeIsRecordedBeforeStartAndCheckedForSense) {
    int w = 0, h = 0;
    EXPECT_EQ(SetScreenMode(640, 480, 16, 60), 0);
    GetScreenSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    for (auto [bw, bh, depth] : {std::tuple{0, 480, 32}, {640, -1, 32}, {100000, 480, 32}, {640, 480, 12}}) {
        EXPECT_EQ(SetScreenMode(bw, bh, depth, 60), -1) << bw << "x" << bh << "x" << depth;
    }
    GetScreenSize(&w, &h);
    EXPECT_EQ(w, 640);  // a refused mode changes nothing
    EXPECT_EQ(SetScreenMode(800, 600, 32, 60), 0);
}

// A kit that defers its uploads (a run that draws only the odd shot)
// compiles no shader at start; the first draw compiles what it needs and
// draws as usual.
TEST(DeferredKitTest, ShadersAreCompiledForTheFirstDraw) {
    KitOptions options;
    options.headless = true;
    options.deferPictureUploads = true;
    SetKitOptions(options);
    const int64_t before = KitShaderProgramsLinked();
    ASSERT_EQ(KitStart(), 0);
    EXPECT_EQ(KitShaderProgramsLinked(), before);
    const KitImage target = MakeScreenImage(8, 8, false);
    SetDrawTarget(target);
    SetBlendMode(kBlendAlpha, 255);
    DrawRectangle(0, 0, 8, 8, MakeColor(255, 0, 0), true);
    EXPECT_TRUE(Near(PixelAt(target, 4, 4), {255, 0, 0, 255}));
    EXPECT_GT(KitShaderProgramsLinked(), before);
    DeleteImage(target);
    KitEnd();
    SetKitOptions(KitOptions{});
}

TEST_F(GfxTest, ModeChangeResizesTheBackBufferAndFlipWorks) {
    ASSERT_EQ(SetScreenMode(640, 480, 32, 60), 0);
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(kBackBuffer, &w, &h), 0);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    SetDrawTarget(kBackBuffer);
    DrawRectangle(0, 0, 640, 480, 0x336699, true);
    EXPECT_EQ(FlipScreen(), 0);
    EXPECT_EQ(SetWindowMode(true), 0);
    ASSERT_EQ(SetScreenMode(800, 600, 32, 60), 0);
    ASSERT_EQ(GetImageSize(kBackBuffer, &w, &h), 0);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(FlipScreen(), 0);
}

TEST_F(GfxTest, WindowIconFromAPictureFile) {
    const std::string icon = TempFile("icon.png");
    ASSERT_TRUE(WritePicture(icon, 8, 8, std::vector<uint32_t>(64, 0xFFFF8000u), true));
    EXPECT_EQ(SetWindowIcon(icon), 0);
    EXPECT_EQ(SetWindowIcon(TempFile("missing.png")), -1);
    const std::string junk = TempFile("junk.png");
    std::ofstream(junk) << "not a picture";
    EXPECT_EQ(SetWindowIcon(junk), -1);
}

TEST(KitLifeTest, CloseRequestsAndQuitEventsAreReportedUntilTheNextStart) {
    KitOptions options;
    options.headless = true;
    SetKitOptions(options);
    ASSERT_EQ(KitStart(), 0);
    EXPECT_EQ(PumpMessages(), 0);
    RequestClose();
    EXPECT_NE(PumpMessages(), 0);
    EXPECT_NE(PumpMessages(), 0);
    KitEnd();

    ASSERT_EQ(KitStart(), 0);
    EXPECT_EQ(PumpMessages(), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_NE(PumpMessages(), 0);
    KitEnd();
    KitEnd();  // twice is harmless
}

TEST(KitLifeTest, LeavingWithoutKitEndExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            KitOptions options;
            options.headless = true;
            SetKitOptions(options);
            if (KitStart() != 0) std::exit(3);
            SetDefaultFontFace("IPAGothic");
            const KitFont font = CreateFontToHandle("", 16, -1, 3);
            const KitImage target = MakeScreenImage(64, 64, true);
            SetDrawTarget(target);
            DrawStringWithFont(0, 0, "queued", 0xFFFFFF, font);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KitLifeTest, SecondInstanceCannotStart) {
    const std::string runtime = std::filesystem::temp_directory_path() / ("orrandel_lock_" + std::to_string(getpid()));
    std::filesystem::create_directories(runtime);
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = before ? before : "";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Another process's lock: a separate open file description conflicts just the same.
    const int other = open(InstanceLockPath().c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

    KitOptions options;
    options.headless = true;
    options.singleInstance = true;
    SetKitOptions(options);
    EXPECT_EQ(KitStart(), -1);
    close(other);
    EXPECT_EQ(KitStart(), 0);
    KitEnd();
    options.singleInstance = false;
    SetKitOptions(options);
    if (before)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(runtime);
}

}  // namespace
