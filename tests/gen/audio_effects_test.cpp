// Every sound effect the game loads exists, decodes, is short and is
// levelled: audible, never clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio_decode.h"
#include "content_test_support.h"

namespace {

const char* const kEffects[] = {
    "Shot_Tessaly", "Shot_Pelliwen", "Shot_Morrit", "ShotHit_Tessaly", "ShotHit_Pelliwen", "ShotHit_Morrit",
    "ShotHit_Orlenne", "ShotHit_Haskett", "Bomb_Tessaly1", "Bomb_Tessaly2", "Bomb_Pelliwen", "Bomb_Morrit",
    "Bomb_Orlenne", "Bomb_Haskett", "BombHit_Tessaly", "BombHit_Pelliwen", "BombHit_Morrit", "Spell_Assert",
    "Spell_Get", "Spell_Failed", "Spell_Timeout", "Spell_Absorb", "Spell_Doteat", "OK", "Cancel", "Decision",
    "Charged", "Shot1", "Shot2", "Fennick_ExCharge", "Fennick_ExShot", "Brevalle_ExCharge", "Brevalle_ExShot",
    "Graze", "Crash1", "Crash2", "Crash3", "Crash4", "Crash5", "Miss", "Fsp", "Bsp", "Laser1", "Laser2",
    "EShot_Normal", "EShot_Normal2", "EShot_Normal3", "EShot_Normal4", "EShot_Burst", "EShot_Burst2",
    "EShot_Burst3", "EShot_Laser", "EShot_Move", "EShot_Spread", "EShot_Spread2", "Charge1", "Charge2", "Charge3",
    "Appear_Enemy1", "Item_Extend", "Item_Bomb",
};

// The largest distance from zero over all channels: samples of -0.8 and 0.5 give 0.8. Without
// samples it is 0.
float Peak(const DecodedAudio& audio) {
    float peak = 0.0f;
    for (float s : audio.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Counts frames, not samples, so stereo is not doubled: 88200 samples in two channels at 44100
// last one second.
double Seconds(const DecodedAudio& audio) { return static_cast<double>(audio.frames()) / static_cast<double>(audio.rate); }

}  // namespace

TEST(AudioEffects, EveryEffectDecodesShortAudibleAndUnclipped) {
    const auto audio = content_test::EnvPath("ORRANDEL_RUN_DIR") / "audio";
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        DecodedAudio sound;
        ASSERT_TRUE(DecodeOggFile(audio / (std::string(name) + ".ogg"), &sound));
        EXPECT_EQ(sound.rate, 44100);
        EXPECT_LT(Seconds(sound), 3.0);
        const float peak = Peak(sound);
        EXPECT_GT(peak, 0.1f);
        // Full scale is 1.0, so this leaves a little headroom.
        EXPECT_LT(peak, 0.98f);
    }
}

TEST(AudioEffects, FastRepeatingSoundsAreShortAndQuiet) {
    // Shots, hits and graze play many times a second: they must not pile up.
    const auto audio = content_test::EnvPath("ORRANDEL_RUN_DIR") / "audio";
    for (const char* name : {"Shot_Tessaly", "Shot_Pelliwen", "Shot_Morrit", "ShotHit_Tessaly", "Graze", "EShot_Normal"}) {
        SCOPED_TRACE(name);
        DecodedAudio sound;
        ASSERT_TRUE(DecodeOggFile(audio / (std::string(name) + ".ogg"), &sound));
        EXPECT_LT(Seconds(sound), 0.15);
        // Two such sounds at once still add up to less than full scale.
        EXPECT_LT(Peak(sound), 0.5f);
    }
}

TEST(AudioEffects, CrashesGrowFromOneToFive) {
    const auto audio = content_test::EnvPath("ORRANDEL_RUN_DIR") / "audio";
    // Starting at zero, the first crash only has to have some length; each later one must be
    // strictly longer than the one before, so equal lengths fail.
    double previous = 0.0;
    for (int i = 1; i <= 5; ++i) {
        DecodedAudio sound;
        ASSERT_TRUE(DecodeOggFile(audio / ("Crash" + std::to_string(i) + ".ogg"), &sound));
        EXPECT_GT(Seconds(sound), previous) << "Crash" << i;
        previous = Seconds(sound);
    }
}
