// Every sound effect the game loads exists, decodes, is short and sits at
// the loudness of its kind; the kinds keep their order against each other
// and against the stage music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/assets/sound_table.h"
#include "audio_decode.h"
#include "content_test_support.h"
#include "effect_levels.h"
#include "loudness.h"

namespace {

// The decoded file's levels may stray a little from what the generator set:
// Vorbis shifts loudness by a few tenths of a dB and can overshoot a sharp
// attack's peak.
constexpr double kLoudnessTolerance = 1.0;
constexpr double kPeakOvershoot = 1.0;
// Music plays at 80 percent by default.
const double kDefaultMusicDb = 20.0 * std::log10(80.0 / 100.0);

std::filesystem::path AudioDir() { return content_test::EnvPath("ORRANDEL_RUN_DIR") / "audio"; }

// The effect files of the sound table, without folder and extension.
std::vector<std::string> GameEffects() {
    std::vector<std::string> names;
    for (const char* file : kSoundFiles) {
        std::string name = file;
        name = name.substr(name.find('\\') + 1);
        name = name.substr(0, name.size() - 4);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

struct Measured {
    double seconds = 0.0;
    loudness::Levels levels;
};

// Every effect of the level table, decoded and measured once.
const std::map<std::string, Measured>& Effects() {
    static const std::map<std::string, Measured> effects = [] {
        std::map<std::string, Measured> out;
        for (const EffectLevel& effect : kEffectLevels) {
            DecodedAudio sound;
            if (!DecodeOggFile(AudioDir() / (std::string(effect.name) + ".ogg"), &sound)) continue;
            out[effect.name] = {static_cast<double>(sound.frames()) / static_cast<double>(sound.rate),
                                loudness::Measure(sound.samples, sound.channels, static_cast<double>(sound.rate))};
        }
        return out;
    }();
    return effects;
}

}  // namespace

TEST(AudioEffects, EveryEffectDecodesShortAtTheLoudnessOfItsKind) {
    const std::vector<std::string> game = GameEffects();
    EXPECT_EQ(game.size(), std::size(kEffectLevels)) << "every effect the game loads has a level, and no other";
    for (const std::string& name : game) {
        SCOPED_TRACE(name);
        const EffectKindLevel* kind = LevelOfEffect(name.c_str());
        ASSERT_NE(kind, nullptr);
        ASSERT_EQ(Effects().count(name), 1u) << "missing or unreadable";
        const Measured& m = Effects().at(name);
        EXPECT_LT(m.seconds, 3.0);
        EXPECT_NEAR(m.levels.loudnessDb, kind->loudnessDb, kLoudnessTolerance) << kind->name;
        EXPECT_LE(m.levels.peakDb, kind->maxPeakDb + kPeakOvershoot) << kind->name;
    }
}

TEST(AudioEffects, AMissIsTheLoudestAndShotsSitUnderTheMusic) {
    const Measured& miss = Effects().at("Miss");
    for (const auto& [name, m] : Effects()) {
        if (name == "Miss") continue;
        EXPECT_GE(miss.levels.loudnessDb - m.levels.loudnessDb, 3.0) << name << " is nearly as loud as a miss";
    }
    double menuLow = 0.0, menuHigh = -200.0;
    for (const char* name : {"OK", "Cancel", "Decision"}) {
        menuLow = std::min(menuLow, Effects().at(name).levels.loudnessDb);
        menuHigh = std::max(menuHigh, Effects().at(name).levels.loudnessDb);
    }
    EXPECT_LE(menuHigh - menuLow, 1.0) << "the menu sounds sit together";

    // The stage pieces at the default music volume, against what plays over
    // them all the time: the player's shots and their hits are heard, a few
    // dB under the music.
    for (const char* track : {"stage1.ogg", "stage2.ogg"}) {
        SCOPED_TRACE(track);
        DecodedAudio music;
        ASSERT_TRUE(DecodeOggFile(AudioDir() / track, &music));
        const double musicDb =
            loudness::Measure(music.samples, music.channels, static_cast<double>(music.rate)).weightedRmsDb +
            kDefaultMusicDb;
        for (const EffectLevel& effect : kEffectLevels) {
            if (effect.kind != EffectKind::kPlayerShot && effect.kind != EffectKind::kShotHit) continue;
            const double under = musicDb - Effects().at(effect.name).levels.loudnessDb;
            EXPECT_GE(under, 2.0) << effect.name << " against music at " << musicDb << " dB";
            EXPECT_LE(under, 10.0) << effect.name << " against music at " << musicDb << " dB";
        }
    }
}

TEST(AudioEffects, FastRepeatingSoundsAreShort) {
    // Shots, hits and graze play many times a second: they must not pile up.
    for (const char* name : {"Shot_Tessaly", "Shot_Pelliwen", "Shot_Morrit", "ShotHit_Tessaly", "Graze", "EShot_Normal"})
        EXPECT_LT(Effects().at(name).seconds, 0.15) << name;
}

TEST(AudioEffects, CrashesGrowFromOneToFive) {
    double previous = 0.0;
    for (int i = 1; i <= 5; ++i) {
        const double seconds = Effects().at("Crash" + std::to_string(i)).seconds;
        EXPECT_GT(seconds, previous) << "Crash" << i;
        previous = seconds;
    }
}
