// The music room driven frame by frame: a piece chosen plays from its top
// and alone, the room leaves for the title with the music faded, and the
// place in a piece goes round its loop.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/input.h"
#include "app/music_room/scene_music_room.h"
#include "app/assets/sound_table.h"
#include "app/assets/sound_tone.h"
#include "app/startup_test_support.h"
#include "kit/system/paths.h"

namespace {

// Before the end the place is simply the time played. After it, the time past the end goes round
// the stretch from loop to length: with 90000 and 14000 that is 76000 long, so 75999 past the end
// gives 89999 and 76000 gives 14000 again. A loop point outside the piece counts as 0, and a
// negative time or an empty piece gives 0.
TEST(MusicPosition, StraightThroughOnceThenRoundTheLoop) {
    struct Case {
        int played, length, loop, at;
    } cases[] = {
        {0, 90000, 14000, 0},          {89999, 90000, 14000, 89999},  {90000, 90000, 14000, 14000},
        {90000 + 75999, 90000, 14000, 89999}, {90000 + 76000, 90000, 14000, 14000},
        {95000, 90000, 0, 5000},       {95000, 90000, 90000, 5000},   // a loop point at the end loops to the start
        {95000, 90000, -1, 5000},      {-5, 90000, 14000, 0},         {100, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MusicPositionMs(c.played, c.length, c.loop), c.at) << c.played << " " << c.length << " " << c.loop;
}

// Drives the room without the frame loop, so Frame does the counting itself. The tracks share one
// tone file but have a handle each, which is how Playing tells them apart.
class MusicRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();
        GameConfig = GameConfigRecord{};
        GameConfig.bgmVolume = 50;
        ResetInput();
        std::filesystem::create_directories("audio");
        std::ofstream(NativePath("audio\\tone.ogg"), std::ios::binary) << OggTone(44100);
        for (int t = 0; t < kMusicTrackCount; ++t) {
            MusicSounds[t] = LoadSoundFile("audio\\tone.ogg");
            // A skip here leaves out the test body but still runs TearDown, which passes over
            // handles of -1.
            if (MusicSounds[t] == -1) GTEST_SKIP() << "the kit cannot load sounds";
        }
        ASSERT_TRUE(room.Init(0));
    }
    void TearDown() override {
        for (KitSound& sound : MusicSounds) {
            if (sound != -1) DeleteSound(sound);
            // MusicSounds outlives the test, so no deleted handle may stay in it.
            sound = -1;
        }
        GameConfig = GameConfigRecord{};
        ResetInput();
    }
    int Frame(uint32_t pad) {
        ++room.frameCount;
        // Counted before Update: the frame that sets subCounting is not counted itself, the next
        // one is the first.
        if (room.subCounting != 0) ++room.subFrames;
        UpdateInput(pad, 0, 0);
        return room.Update();
    }
    // The second, empty frame lets the button go, so two presses of down in a row move twice. A
    // scene code from either frame is returned, the first one winning.
    int Press(uint32_t pad) {
        const int result = Frame(pad);
        const int after = Frame(0);
        return result != 0 ? result : after;
    }
    // Gives -1 for silence and -2 for several at once, so a match with an index also proves that
    // the piece plays alone.
    int Playing() const {
        int playing = -1, count = 0;
        for (int t = 0; t < kMusicTrackCount; ++t)
            if (IsSoundPlaying(MusicSounds[t])) playing = t, ++count;
        return count > 1 ? -2 : playing;
    }

    apptest::ScratchDir dir;
    Scene_MusicRoom room;
};

TEST_F(MusicRoomTest, AChosenPiecePlaysAloneAndTheRoomLeavesForTheTitle) {
    for (int i = 0; i < kMusicRoomFadeFrames; ++i) Frame(kPadA);  // the fade-in takes no input
    EXPECT_EQ(Playing(), -1);
    EXPECT_EQ(room.playing, -1);
    // The button was held through the fade-in and must be let go before it can count as pressed.
    Frame(0);
    Press(kPadA);
    EXPECT_EQ(Playing(), 0);
    Press(kPadDown);
    Press(kPadDown);
    EXPECT_EQ(Playing(), 0) << "moving the cursor changes nothing";
    Press(kPadA);
    EXPECT_EQ(Playing(), 2) << "the piece before stops";
    EXPECT_EQ(room.playing, 2);
    EXPECT_EQ(room.PlayedMs(), 0) << "the virtual clock has not moved";
    Press(kPadUp);
    Press(kPadUp);
    Press(kPadUp);  // wraps to the last piece
    EXPECT_EQ(room.list.selected, kMusicTrackCount - 1);

    EXPECT_EQ(Press(kPadC), kSceneStay);
    EXPECT_NE(room.subCounting, 0);
    int code = 0;
    // The bound makes a room that never leaves fail instead of hanging.
    for (int i = 0; i < 100 && code == 0; ++i) code = Frame(0);
    EXPECT_EQ(code, kSceneTitle);
    // The release frame inside Press was already the first one counted; the room leaves on the
    // first frame past the fade length.
    EXPECT_EQ(room.subFrames, kMusicRoomFadeFrames + 1);
    ASSERT_TRUE(room.Finalize());
    EXPECT_EQ(Playing(), -1);
}

}  // namespace
