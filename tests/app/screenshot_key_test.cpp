// F12 saves the game's screen as the next numbered PNG in screenshots/ of the
// player's files, at the next frame drawn, in any scene; play never sees it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/input.h"
#include "app/scene.h"
#include "startup_test_support.h"

namespace {

namespace fs = std::filesystem;

// Paints its frame number into the screen's red; F12 goes down at the frames given.
class ShotScene : public Scene_Base {
public:
    ShotScene(int frames, std::vector<int> pressAt) : frames_(frames), pressAt_(std::move(pressAt)) {}
    int Update() override {
        held.push_back(PadBits.held);
        for (int at : pressAt_)
            if (at == frameCount) {
                SDL_Event event{};
                event.type = SDL_KEYDOWN;
                event.key.state = SDL_PRESSED;
                event.key.keysym.sym = SDLK_F12;
                event.key.keysym.scancode = SDL_SCANCODE_F12;
                SDL_PushEvent(&event);
            }
        return frameCount == frames_ ? kSceneQuit : kSceneStay;
    }
    void Draw() override { DrawRectangle(0, 0, 800, 600, MakeColor(10 * frameCount, 100, 50), true); }
    std::vector<uint32_t> held;

private:
    int frames_;
    std::vector<int> pressAt_;
};

// The shot's size and its top-left red (the frame it shows, times ten).
bool ShotOf(const fs::path& path, int* w, int* h, int* red) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    *w = s->w;
    *h = s->h;
    *red = static_cast<uint8_t*>(s->pixels)[0];
    SDL_FreeSurface(s);
    return true;
}

class ScreenshotKey : public apptest::KitSession {
protected:
    void SetUp() override {
        KitSession::SetUp();
        SetPadOverride(false);
    }
    apptest::ScratchDir dir;
};

TEST_F(ScreenshotKey, F12SavesTheNextDrawnFrameNumberedAndLogsItsName) {
    apptest::LogTail log;
    ShotScene scene(8, {2, 5});
    scene.Init(0);
    EXPECT_EQ(RunScene(scene), kSceneQuit);
    int w = 0, h = 0, red = 0;
    // Pressed during frame 2, pumped at the start of frame 3: frame 3's picture.
    ASSERT_TRUE(ShotOf("screenshots/orrandel_0001.png", &w, &h, &red));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(red, 30);
    ASSERT_TRUE(ShotOf("screenshots/orrandel_0002.png", &w, &h, &red));
    EXPECT_EQ(red, 60);
    EXPECT_TRUE(log.Has("スクリーンショットを保存しました: screenshots\\orrandel_0001.png\n")) << log.Text();
    EXPECT_TRUE(log.Has("screenshots\\orrandel_0002.png"));
    // Only the two shots: the working file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator("screenshots"), fs::directory_iterator()), 2);
    // Play never saw the key.
    EXPECT_EQ(scene.held, std::vector<uint32_t>(8, 0));
}

TEST_F(ScreenshotKey, NumbersGoOnAfterTheHighestAndNeverReplaceAFile) {
    fs::create_directories("screenshots");
    std::ofstream("screenshots/orrandel_0007.png") << "keep";
    std::ofstream("screenshots/orrandel_12.png") << "keep";  // an older, shorter number
    std::ofstream("screenshots/holiday.png") << "keep";
    // A frame the runner would not draw is drawn for the shot all the same.
    FrameHooks hooks;
    hooks.drawWanted = [] { return false; };
    SetFrameHooks(hooks);
    ShotScene scene(4, {1});
    scene.Init(0);
    RunScene(scene);
    SetFrameHooks({});
    int w = 0, h = 0, red = 0;
    ASSERT_TRUE(ShotOf("screenshots/orrandel_0013.png", &w, &h, &red));
    EXPECT_EQ(red, 20);
    for (const char* kept : {"screenshots/orrandel_0007.png", "screenshots/orrandel_12.png", "screenshots/holiday.png"})
        EXPECT_EQ(apptest::ReadFile(kept), "keep") << kept;
}

TEST_F(ScreenshotKey, AFolderThatCannotBeMadeIsLoggedAndPlayGoesOn) {
    std::ofstream("screenshots") << "in the way";
    apptest::LogTail log;
    ShotScene scene(4, {1});
    scene.Init(0);
    EXPECT_EQ(RunScene(scene), kSceneQuit);
    EXPECT_EQ(scene.frameCount, 4);
    EXPECT_TRUE(log.Has("スクリーンショットを保存できませんでした。\n")) << log.Text();
    EXPECT_EQ(apptest::ReadFile("screenshots"), "in the way");
    EXPECT_FALSE(ScreenshotRequested()) << "a failed shot ends the request";
}

}  // namespace
