// Stage 1 played as a player would, on each character with shot held and
// the ship sweeping the bottom of the field: every class of the first set
// comes and is shot down, items are collected, the road lasts three minutes
// of stage clock before the boss and the field is never empty for long.
#include <string>

#include "stage_playthrough.h"

namespace stagetest {
namespace {

constexpr int32_t kBossFrame = 10810;  // the stage clock of the boss record
constexpr int kLongestQuiet = 330;     // frames with nothing on the field

class Stage1Playthrough : public PlaythroughTest {
protected:
    Playthrough Play(int character, int difficulty) {
        // A dragonfly vanishes by itself at 360.
        return PlaythroughTest::Play(1, character, difficulty, kBossFrame, {{"DragonFly1", 360}});
    }
};

TEST_F(Stage1Playthrough, EveryClassComesAndFallsOnEachCharacter) {
    const char* const classes[] = {"Elf1", "Crow1", "Kedama1", "OoKedama1", "Ghost1", "Spirit1", "DragonFly1",
                                   "Tengu1"};
    for (int character = 0; character < 3; ++character) {
        SCOPED_TRACE(character);
        const Playthrough p = Play(character, 2);
        Log(("stage 1 Normal, character " + std::to_string(character)).c_str(), p);
        EXPECT_GE(stage->stageFrame, kBossFrame);
        EXPECT_LE(p.longestQuiet, kLongestQuiet) << "quiet from stage frame " << p.quietFrom;
        for (const char* name : classes)
            EXPECT_GT(p.shotDown.count(name) ? p.shotDown.at(name) : 0, 0)
                << name << " appeared " << (p.appeared.count(name) ? p.appeared.at(name) : 0);
        EXPECT_GT(PlayState.itemsCollected, 50);
        EXPECT_GT(PlayState.enemiesDestroyed, 150);
        EndRun();
    }
}

TEST_F(Stage1Playthrough, TheEasiestAndHardestRoadsAreAsLongAndNeverEmptyForLong) {
    for (int difficulty : {0, 4, 5}) {
        SCOPED_TRACE(difficulty);
        const Playthrough p = Play(0, difficulty);
        Log(("stage 1 difficulty " + std::to_string(difficulty)).c_str(), p);
        EXPECT_GE(stage->stageFrame, kBossFrame);
        EXPECT_LE(p.longestQuiet, kLongestQuiet) << "quiet from stage frame " << p.quietFrom;
        EXPECT_GT(PlayState.enemiesDestroyed, 100);
        EndRun();
    }
}

}  // namespace
}  // namespace stagetest
