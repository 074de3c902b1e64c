// The 3D background in the stage: damaged camera and object-map entries fail
// the stage's start, the stage script's background record brings its event
// objects into the next row, the veil over the dome, and what a frame of the
// field costs in draw calls, and the dialogue box's backdrop over the
// landscape.
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/assets/model_table.h"
#include "kit/kit_stats.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

struct Pixel {
    int r, g, b;
};

class StageField : public StageTest {
protected:
    // The field picture's pixel after drawing the stage (past its fade-in).
    Pixel FieldPixel(int x, int y) {
        stage->frameCount = 200;
        stage->Draw();
        std::string pixels;
        int w = 0, h = 0;
        EXPECT_EQ(ReadImagePixels(stage->fieldImage, &pixels, &w, &h), 0);
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return {uint8_t(pixels[i]), uint8_t(pixels[i + 1]), uint8_t(pixels[i + 2])};
    }
    std::string FieldPixels() {
        std::string pixels;
        int w = 0, h = 0;
        EXPECT_EQ(ReadImagePixels(stage->fieldImage, &pixels, &w, &h), 0);
        return pixels;
    }
    int Stalls() {
        int n = 0;
        for (const FieldObject& o : stage->field.objects) n += o.active && o.model == ObjectModels[5].model;
        return n;
    }
};

// Changes byte `offset` of stage 1's entry in a pack (in its plain form) and
// puts it back when the test is done.
class EntryPatch {
public:
    EntryPatch(PackId pack, uint32_t offset, uint8_t value) : pack_(pack), offset_(offset) {
        ScramblePackEntry(pack_, 0);
        uint8_t* data = EntryData(Packs[pack_], 0);
        old_ = data[offset_];
        data[offset_] = value;
        ScramblePackEntry(pack_, 0);
    }
    ~EntryPatch() {
        ScramblePackEntry(pack_, 0);
        EntryData(Packs[pack_], 0)[offset_] = old_;
        ScramblePackEntry(pack_, 0);
    }

private:
    PackId pack_;
    uint32_t offset_;
    uint8_t old_ = 0;
};

struct Damage {
    const char* what;
    PackId pack;
    uint32_t offset;
    uint8_t value;
};

TEST_F(StageField, DamagedBackgroundDataFailsTheStagesStart) {
    const Damage cases[] = {
        {"camera record size 8", kPackCamera, 0, 8},
        {"camera count beyond the entry", kPackCamera, 7, 0x40},
        {"a base switch to base 7", kPackCamera, 8 + 12, 7},  // the first command switches to base 1
        {"a base switch to base 11, which has no model", kPackCamera, 8 + 12, 11},
        {"object-map record size 24", kPackObjMap, 0, 24},
        {"object-map count beyond the entry", kPackObjMap, 6, 0x40},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        EntryPatch patch(d.pack, d.offset, d.value);
        PlayState.stage = 1;
        auto scene = std::make_unique<Scene_Stage>();
        EXPECT_FALSE(scene->Init(0));
        scene->Finalize();
    }
    // An unknown object model only leaves its objects out.
    EntryPatch patch(kPackObjMap, 8 + 4, 9);
    Start();
    EXPECT_GT(ActiveObjectCount(stage->field), 0);
}

TEST_F(StageField, TheBackgroundRecordBringsTheStallIntoTheNextRow) {
    Start();
    for (int f = 0; f < 1095; ++f) Frame();
    EXPECT_EQ(Stalls(), 0) << "the stall stands only in the event row";
    int seen = 0;
    for (int f = 0; f < 600 && seen == 0; ++f) {
        Frame();
        seen = Stalls();
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(stage->field.eventRow, 0);
}

TEST_F(StageField, TheVeilHidesTheDomeAsTheBrightnessFalls) {
    Start();
    FieldBackground& f = stage->field;
    // Looking level: the dome fills the picture above the horizon.
    f.pitch = 0.0f;
    f.fogR = 40.0f, f.fogG = 80.0f, f.fogB = 200.0f;
    const Pixel dome = FieldPixel(220, 195);
    EXPECT_GT(std::abs(dome.r - 40) + std::abs(dome.g - 80) + std::abs(dome.b - 200), 60)
        << "at full brightness the veil is invisible";
    f.brightness = 0.0f;
    const Pixel veiled = FieldPixel(220, 195);
    EXPECT_NEAR(veiled.r, 40, 2);
    EXPECT_NEAR(veiled.g, 80, 2);
    EXPECT_NEAR(veiled.b, 200, 2);
    f.fogOn = 0;  // without fog the veil is black
    const Pixel dark = FieldPixel(220, 195);
    EXPECT_LT(dark.r + dark.g + dark.b, 6);
    // The ground is drawn over the veil.
    f.fogOn = 1;
    const Pixel ground = FieldPixel(220, 540);
    EXPECT_GT(std::abs(ground.r - 40) + std::abs(ground.g - 80) + std::abs(ground.b - 200), 60);
}

TEST_F(StageField, AFrameOfTheFieldIsAHandfulOfDrawCalls) {
    for (int stageNumber = 1; stageNumber <= 2; ++stageNumber) {
        SCOPED_TRACE(stageNumber);
        Start(0, stageNumber);
        for (int f = 0; f < 200; ++f) Frame();
        ASSERT_GT(ActiveObjectCount(stage->field), 20);
        SetDrawTarget(stage->fieldImage);
        std::string pixels;
        int w = 0, h = 0;
        ReadImagePixels(stage->fieldImage, &pixels, &w, &h);  // sends what came before
        const int64_t before = KitDrawCallCount();
        DrawField(stage->field);
        ReadImagePixels(stage->fieldImage, &pixels, &w, &h);
        // Dome, ground, and one call per scenery model material, however
        // many objects stand.
        EXPECT_LE(KitDrawCallCount() - before, 16);
    }
}

// Stage 2 opens with a word before setting off: the box's subtractive
// backdrop darkens the landscape under it and leaves it showing through.
TEST_F(StageField, TheDialogueBackdropDarkensTheLandscapeUnderIt) {
    Start(0, 2);
    for (int f = 0; f < 400 && !(stage->dialogue.active && stage->dialogue.timer >= kDialogueSlideFrames); ++f)
        Frame();
    ASSERT_TRUE(stage->dialogue.active) << "stage 2's first conversation never came";
    stage->frameCount = 200;  // past the fade-in
    stage->Draw();
    const std::string withBox = FieldPixels();
    if (const char* dir = std::getenv("ORRANDEL_BUILD_DIR"))
        SaveImagePng(stage->fieldImage, std::string(dir) + "/stage2_dialogue_field.png");
    stage->dialogue.active = 0;
    stage->Draw();
    const std::string without = FieldPixels();
    // The foot of the box right of the speaker's portrait, clear of the name
    // plate and the text.
    int64_t darkening = 0, lighter = 0, pixels = 0;
    for (int y = 518; y < 536; ++y)
        for (int x = 210; x < 420; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * 440 + x) * 4 + c;
                const int d = uint8_t(without[i]) - uint8_t(withBox[i]);
                darkening += d;
                lighter += d < 0;
                ++pixels;
            }
    EXPECT_EQ(lighter, 0) << "a subtractive backdrop never lightens";
    const double mean = static_cast<double>(darkening) / static_cast<double>(pixels);
    EXPECT_GT(mean, 8.0) << "the box darkens the landscape";
    EXPECT_LT(mean, 90.0) << "the landscape shows through the box";
}

}  // namespace
}  // namespace stagetest
