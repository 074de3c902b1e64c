// Stage 2 played as a player would (see stage_playthrough.h): every class of
// the second set and every laser carrier and turret comes, and each that can
// be shot is shot down; the forest lasts three minutes of stage clock before
// the boss and the field is never empty for long.
#include <string>

#include "stage_playthrough.h"

namespace stagetest {
namespace {

constexpr int32_t kBossFrame = 10810;  // the stage clock of the boss record
constexpr int kLongestQuiet = 330;     // frames with nothing on the field

// Classes the ship can shoot down, and those it cannot: the invisible
// spawners and the falling hazard, which only come.
const char* const kShootable[] = {"DragonFly2", "Kedama2", "Crow2",  "Kedama3",  "Ghost2", "Spirit2",
                                  "Elf2",       "Tengu2",  "Kasya1", "Dummy2_2", "Dummy2_5", "Dummy1",
                                  "Dummy3",     "Dummy4",  "Dummy5"};
const char* const kUnshootable[] = {"Elf2Generator", "Kedama2Generator", "Dummy2"};

int Of(const std::map<std::string, int>& counts, const char* name) {
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

// The ship bombs what has more than this left: the beam carriers' shells
// outlast what a shot alone does in their stay.
constexpr int32_t kBombAtHp = 900;

class Stage2Playthrough : public PlaythroughTest {
protected:
    Playthrough Play(int character, int difficulty) {
        return PlaythroughTest::Play(2, character, difficulty, kBossFrame, {}, kBombAtHp);
    }
};

TEST_F(Stage2Playthrough, EveryClassComesAndFallsOnEachCharacter) {
    for (int character = 0; character < 3; ++character) {
        SCOPED_TRACE(character);
        // Pictures of the first: each class in play, beams warming up and
        // whipping, rings growing and fading.
        if (character == 0)
            shotsAt = {350, 900, 1080, 1200, 1380, 1560, 1900, 2140, 2300, 2600, 2960, 3000, 3340, 3370, 3700, 4150,
                       4450, 5000, 5820, 5900, 6400, 6430, 7100, 8450, 9430};
        else
            shotsAt.clear();
        const Playthrough p = Play(character, 2);
        EXPECT_GE(stage->stageFrame, kBossFrame);
        EXPECT_LE(p.longestQuiet, kLongestQuiet) << "quiet from stage frame " << p.quietFrom;
        for (const char* name : kShootable)
            EXPECT_GT(Of(p.shotDown, name), 0) << name << " appeared " << Of(p.appeared, name);
        for (const char* name : kUnshootable) EXPECT_GT(Of(p.appeared, name), 0) << name;
        Log(("stage 2 Normal, character " + std::to_string(character)).c_str(), p);
        EXPECT_GT(PlayState.itemsCollected, 50);
        EXPECT_GT(PlayState.enemiesDestroyed, 150);
        EndRun();
    }
}

TEST_F(Stage2Playthrough, TheEasiestAndHardestForestsAreAsLongAndNeverEmptyForLong) {
    for (int difficulty : {0, 4, 5}) {
        SCOPED_TRACE(difficulty);
        const Playthrough p = Play(0, difficulty);
        Log(("stage 2 difficulty " + std::to_string(difficulty)).c_str(), p);
        EXPECT_GE(stage->stageFrame, kBossFrame);
        EXPECT_LE(p.longestQuiet, kLongestQuiet) << "quiet from stage frame " << p.quietFrom;
        EXPECT_GT(PlayState.enemiesDestroyed, 100);
        EndRun();
    }
}

}  // namespace
}  // namespace stagetest
