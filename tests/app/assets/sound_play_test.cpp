// Music and effect playing against the kit's sound side (SDL_AUDIODRIVER=dummy
// still mixes in real time, so a short sound really ends).
#include <chrono>
#include <thread>

#include "app/config.h"
#include "app/assets/music.h"
#include "app/assets/sound_effects.h"
#include "assets_test_support.h"
#include "sound_tone.h"

namespace {

class SoundPlayTest : public TempWorkDirTest {
protected:
    void SetUp() override {
        TempWorkDirTest::SetUp();
        savedConfig_ = GameConfig;
        WriteGameFile("audio\\long.ogg", OggTone(44100));
        WriteGameFile("audio\\blip.ogg", OggTone(2205));  // 50 ms
        music_ = LoadSoundFile("audio\\long.ogg");
        if (music_ == -1) GTEST_SKIP() << "the kit cannot load sounds";
        MusicSounds[kMusicTitle] = music_;
    }
    void TearDown() override {
        for (KitSound sound : {music_, effect_})
            if (sound != -1) {
                StopSound(sound);
                DeleteSound(sound);
            }
        MusicSounds[kMusicTitle] = -1;
        SoundEffects[kSoundGraze] = -1;
        GameConfig = savedConfig_;
        TempWorkDirTest::TearDown();
    }

    // Polls until the sound stops; false if it is still playing after `ms`.
    static bool EndsWithin(KitSound sound, int ms) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (!IsSoundPlaying(sound)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !IsSoundPlaying(sound);
    }

    GameConfigRecord savedConfig_;
    KitSound music_ = -1, effect_ = -1;
};

TEST_F(SoundPlayTest, MusicAtVolumeZeroStaysSilentUntilTheVolumeIsRaised) {
    GameConfig.bgmVolume = 0;
    PlayMusic(kMusicTitle, false);
    EXPECT_FALSE(IsSoundPlaying(music_));
    PlayMusic(kMusicTitle, true);
    EXPECT_FALSE(IsSoundPlaying(music_));

    GameConfig.bgmVolume = 80;
    PlayMusic(kMusicTitle, false);
    EXPECT_TRUE(IsSoundPlaying(music_));
    StopMusic(kMusicTitle);
    EXPECT_FALSE(IsSoundPlaying(music_));
}

TEST_F(SoundPlayTest, MusicLoopsPastItsEnd) {
    GameConfig.bgmVolume = 100;
    PlayMusic(kMusicTitle, false);
    EXPECT_FALSE(EndsWithin(music_, 1300));  // the track is 1 s long
    StopMusic(kMusicTitle);
    EXPECT_FALSE(IsSoundPlaying(music_));
}

// One play at a time, so a new play would take over the looping one: the
// loop only goes on if the effect was left alone.
TEST_F(SoundPlayTest, EffectRestartsOnlyWhenAsked) {
    effect_ = LoadSoundFile("audio\\blip.ogg", 1);
    ASSERT_NE(effect_, -1);
    SoundEffects[kSoundGraze] = effect_;
    GameConfig.seVolume = 100;

    PlaySound(effect_, true, true);
    PlaySoundEffect(kSoundGraze, false, 1.0f);
    EXPECT_FALSE(EndsWithin(effect_, 300)) << "a playing effect was restarted";

    PlaySoundEffect(kSoundGraze, true, 1.0f);
    EXPECT_TRUE(EndsWithin(effect_, 5000)) << "restart did not start a new play";

    PlaySoundEffect(kSoundGraze, false, 0.5f);  // not playing any more: starts
    EXPECT_TRUE(IsSoundPlaying(effect_));
    EXPECT_TRUE(EndsWithin(effect_, 5000));
}

TEST_F(SoundPlayTest, EffectVolumeZeroPlaysNothing) {
    effect_ = LoadSoundFile("audio\\blip.ogg");
    ASSERT_NE(effect_, -1);
    SoundEffects[kSoundGraze] = effect_;
    GameConfig.seVolume = 0;
    PlaySoundEffect(kSoundGraze, true, 1.0f);
    EXPECT_FALSE(IsSoundPlaying(effect_));
    PlaySoundEffect(kSoundCount, true, 1.0f);  // not an effect: ignored
}

}  // namespace
