// What the stage shows: the framed field beside the panel, and the menus over
// the darkened field. With ORRANDEL_STAGE_SHOTS set to a folder the pictures
// are also written there to be looked at.
#include <cstdlib>
#include <string>

#include "app/language.h"
#include "app/language_resources.h"
#include "kit/system/paths.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

struct Pixel {
    int r, g, b;
};

// Each screen in both languages (the English shots as *_en.png).
class StageScreens : public StageTest, public ::testing::WithParamInterface<uint8_t> {
protected:
    void SetUp() override {
        // After the fixture's fresh configuration, which would say Japanese.
        StageTest::SetUp();
        ASSERT_EQ(SwitchLanguage(GetParam()), LanguageSwitch::kSwitched);
    }
    void TearDown() override {
        StageTest::TearDown();
        SwitchLanguage(kLanguageJapanese);
    }
    // Draws the frame into GameScreen and reads it back.
    void Shoot(const char* name) {
        stage->Draw();
        int w = 0, h = 0;
        ASSERT_EQ(ReadImagePixels(GameScreen, &pixels, &w, &h), 0);
        ASSERT_EQ(w, kGameScreenWidth);
        if (const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS"))
            SaveImagePng(GameScreen, std::string(dir) + "/" + name + (GetParam() ? "_en" : "") + ".png");
    }
    Pixel At(int x, int y) const {
        const size_t i = (size_t(y) * kGameScreenWidth + size_t(x)) * 4;
        return {uint8_t(pixels[i]), uint8_t(pixels[i + 1]), uint8_t(pixels[i + 2])};
    }
    // Pixels of near-white text in a rectangle of the screen.
    int WhitePixels(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                Pixel p = At(x, y);
                n += p.r > 230 && p.g > 230 && p.b > 230;
            }
        return n;
    }
    // Pixels of the tally's dark ink in a rectangle of the field picture
    // (drawn at (340, 20) on the screen).
    int InkInField(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1 + 20; y < y2 + 20; ++y)
            for (int x = x1 + 340; x < x2 + 340; ++x) n += At(x, y).g < 120;
        return n;
    }
    std::string pixels;
};

TEST_P(StageScreens, FramedFieldBesideThePanel) {
    Start();
    for (int i = 0; i < 130; ++i) Frame();  // past the fade-in
    Shoot("stage_play");
    Pixel frame = At(350, 300);
    EXPECT_EQ(frame.r, 255);
    EXPECT_EQ(frame.g, 191);
    EXPECT_EQ(frame.b, 155);
    Pixel field = At(560, 300);
    EXPECT_GT(field.r + field.g + field.b, 120) << "the landscape fills the field";
    // A boss can leave the landscape out: the field is black behind the stage.
    stage->backgroundHidden = 1;
    Shoot("stage_play_hidden");
    field = At(560, 300);
    EXPECT_LT(field.r + field.g + field.b, 30);
}

TEST_P(StageScreens, PauseMenuOverTheDarkenedField) {
    Start();
    for (int i = 0; i < 130; ++i) Frame();
    Press(kPause);
    Press(kPadDown);
    Shoot("stage_pause");
    EXPECT_GT(WhitePixels(414, 324, 600, 350), 30) << "the selected item is white";
    EXPECT_EQ(WhitePixels(414, 294, 600, 320), 0) << "the others grey";
}

TEST_P(StageScreens, ContinueOffer) {
    Start();
    for (int i = 0; i < 130; ++i) Frame();
    PlayState.scoreLow = 12345678;
    stage->OnLastLifeLost();
    Frame();
    Shoot("stage_continue");
    EXPECT_GT(WhitePixels(414, 300, 600, 326), 30);
}

TEST_P(StageScreens, PracticeNameEntry) {
    Start(1, 1);
    for (int i = 0; i < 130; ++i) Frame();
    PlayState.scoreLow = 1234567;
    stage->OnLastLifeLost();
    Press(kShot);
    Shoot("stage_name_entry");
    EXPECT_GT(WhitePixels(414, 200, 600, 236), 30) << "New Record! and the prompt";
}

TEST_P(StageScreens, PracticeMenuAfterANewRecord) {
    Start(1, 2);
    for (int i = 0; i < 130; ++i) Frame();
    PracticeRecord(PlayState.character, PlayState.difficulty, 2)->scoreLow = 10;
    PlayState.scoreLow = 2345678;
    stage->StageClearEvent();
    stage->tally = nullptr;
    stage->StageEndEvent();
    Frame();
    ASSERT_EQ(stage->state, kStageNameEntryClear);
    Press(kSlow);
    Press(kShot);
    ASSERT_EQ(stage->state, kStagePracticeMenu);
    Shoot("stage_practice_menu");
    EXPECT_GT(WhitePixels(414, 300, 600, 322), 30) << "the first item is selected";
}

TEST_P(StageScreens, TallyPanelInTheField) {
    Start();
    for (int i = 0; i < 130; ++i) Frame();
    PlayState.graze = 123;
    PlayState.misses = 2;
    stage->StageClearEvent();
    for (int i = 0; i < 400; ++i) Frame();
    Shoot("stage_tally");
    Pixel panel = At(560, 150);
    EXPECT_GT(panel.r + panel.g + panel.b, 60) << "the panel lies over the black field";
    // The misses come first: in Japanese down the column right of the others,
    // their 2 at its foot; in English on the first row, "Times Hit" at the
    // left and the 2 at the right, with nothing where the column would be.
    const int columnFoot = InkInField(247, 385, 277, 410);
    if (GetParam() == kLanguageEnglish) {
        EXPECT_GT(InkInField(40, 209, 140, 234), 100) << "the first row's label";
        EXPECT_GT(InkInField(376, 209, 404, 234), 20) << "the first row's number";
        EXPECT_EQ(columnFoot, 0);
    } else {
        EXPECT_GT(columnFoot, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StageScreens, ::testing::Values(kLanguageJapanese, kLanguageEnglish),
                         [](const auto& info) { return std::string(info.param ? "English" : "Japanese"); });

}  // namespace
}  // namespace stagetest
