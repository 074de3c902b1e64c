// Window life: screen modes, presenting, closing and the single-instance lock.
#include <fcntl.h>
#include <sys/file.h>

#include <fstream>

#include <epoxy/gl.h>

#include "kit/draw/images.h"
#include "kit/draw/present.h"
#include "kit/draw/screen_mode.h"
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

// Where the screen lands in the window: centred, at its aspect, as large as
// fits (smooth) or at the largest whole multiple (whole, pixel for pixel).
TEST(ScreenPlacementTest, SmoothFitsAndWholeUsesMultiples) {
    struct Case {
        int drawW, drawH, scaling;
        int x, y, w, h;
        bool exact;
    } cases[] = {
        {800, 600, kScaleSmooth, 0, 0, 800, 600, true},
        {800, 600, kScaleWhole, 0, 0, 800, 600, true},
        {1600, 1200, kScaleSmooth, 0, 0, 1600, 1200, false},
        {1600, 1200, kScaleWhole, 0, 0, 1600, 1200, true},
        {1920, 1080, kScaleSmooth, 240, 0, 1440, 1080, false},
        {1920, 1080, kScaleWhole, 560, 240, 800, 600, true},
        {2000, 1300, kScaleWhole, 200, 50, 1600, 1200, true},
        {1000, 1000, kScaleSmooth, 0, 125, 1000, 750, false},
        {1000, 1000, kScaleWhole, 100, 200, 800, 600, true},
        // Smaller than the screen: even whole multiples shrink it smoothly.
        {640, 480, kScaleWhole, 0, 0, 640, 480, false},
        {700, 400, kScaleWhole, 83, 0, 533, 400, false},
        {0, 600, kScaleSmooth, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const ScreenPlacement p = PlaceScreen(c.drawW, c.drawH, 800, 600, c.scaling);
        const std::string what = std::to_string(c.drawW) + "x" + std::to_string(c.drawH) + " scaling " +
                                 std::to_string(c.scaling);
        EXPECT_EQ(p.x, c.x) << what;
        EXPECT_EQ(p.y, c.y) << what;
        EXPECT_EQ(p.w, c.w) << what;
        EXPECT_EQ(p.h, c.h) << what;
        EXPECT_EQ(p.pixelExact, c.exact) << what;
    }
}

// A window the player resized shows the screen letterboxed in both modes:
// black bars, the picture's corners where the placement puts them, and in
// whole multiples every screen pixel as a sharp block. (Composed into a
// target of the window's size: the offscreen driver keeps its window's
// surface at the size it was made.)
TEST_F(GfxTest, AResizedWindowShowsTheScreenLetterboxedInBothModes) {
    ASSERT_EQ(SetScreenMode(800, 600, 32, 60), 0);
    SetDrawTarget(kBackBuffer);
    DrawRectangle(0, 0, 800, 600, MakeColor(40, 80, 160), true);
    DrawRectangle(0, 0, 1, 1, MakeColor(255, 0, 0), true);          // top-left pixel
    DrawRectangle(799, 599, 800, 600, MakeColor(0, 255, 0), true);  // bottom-right pixel
    for (auto [dw, dh] : {std::pair{1920, 1080}, {1000, 1000}, {640, 400}}) {
        const KitImage window = MakeScreenImage(dw, dh, false);
        ASSERT_GT(window, 0);
        const GLuint framebuffer = FindImage(window)->texture->framebuffer;
        auto windowPixel = [&](int x, int y) {
            unsigned char p[4] = {};
            glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
            glReadPixels(x, dh - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);  // window rows: bottom first
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            return Rgba{p[0], p[1], p[2], 255};
        };
        for (int scaling : {kScaleSmooth, kScaleWhole}) {
            SCOPED_TRACE(std::to_string(dw) + "x" + std::to_string(dh) + (scaling == kScaleWhole ? " whole" : " smooth"));
            ASSERT_EQ(SetScreenScaling(scaling), 0);
            ComposeScreen(framebuffer, dw, dh);
            const ScreenPlacement p = PlaceScreen(dw, dh, 800, 600, scaling);
            const Rgba black{0, 0, 0, 255};
            if (p.x > 0) {
                EXPECT_TRUE(Near(windowPixel(p.x - 1, p.y + 10), black, 0)) << "bar left";
                EXPECT_TRUE(Near(windowPixel(p.x + p.w, p.y + 10), black, 0)) << "bar right";
            }
            if (p.y > 0) EXPECT_TRUE(Near(windowPixel(p.x + 10, p.y - 1), black, 0)) << "bar above";
            EXPECT_TRUE(Near(windowPixel(p.x + p.w / 2, p.y + p.h / 2), {40, 80, 160, 255}));
            if (p.pixelExact) {
                EXPECT_TRUE(Near(windowPixel(p.x, p.y), {255, 0, 0, 255}, 0));
                EXPECT_TRUE(Near(windowPixel(p.x + p.w - 1, p.y + p.h - 1), {0, 255, 0, 255}, 0));
                const int block = p.w / 800;  // one screen pixel: a block of whole window pixels
                EXPECT_TRUE(Near(windowPixel(p.x + block - 1, p.y + block - 1), {255, 0, 0, 255}, 0));
                EXPECT_TRUE(Near(windowPixel(p.x + block, p.y), {40, 80, 160, 255}, 0));
            } else {
                // Filtered: the red corner blends into its neighbours.
                bool blended = false;
                for (int i = 0; i < 4; ++i) {
                    const Rgba near = windowPixel(p.x + i, p.y);
                    blended = blended || (near.r > 45 && near.r < 250);
                }
                EXPECT_TRUE(blended);
            }
        }
        DeleteImage(window);
    }
    SetScreenScaling(kScaleSmooth);
}

// Alt+Enter and F11 switch between window and full screen; back in the
// window, it has the size the player had given it.
TEST_F(GfxTest, AltEnterAndF11SwitchFullScreen) {
    ASSERT_TRUE(CurrentScreenMode().windowed);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(window, 1000, 750);
    auto press = [](SDL_Keycode key, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        PumpMessages();
    };
    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(CurrentScreenMode().windowed);
    press(SDLK_RETURN, KMOD_NONE);  // the shot key alone does nothing here
    EXPECT_FALSE(CurrentScreenMode().windowed);
    press(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(CurrentScreenMode().windowed);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 750);
    press(SDLK_F11, KMOD_NONE);
    EXPECT_FALSE(CurrentScreenMode().windowed);
    press(SDLK_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(CurrentScreenMode().windowed);
    SDL_SetWindowSize(window, 800, 600);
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
