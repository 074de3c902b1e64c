// Stage 1 played as a player would, on each character with shot held and
// the ship sweeping the bottom of the field: every class of the first set
// comes and is shot down, items are collected, the road lasts three minutes
// of stage clock before the boss and the field is never empty for long.
#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "app/play_state.h"
#include "bosses/boss.h"
#include "objects/enemy_base.h"
#include "player/my_ship.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

constexpr int32_t kBossFrame = 10810;  // the stage clock of the boss record
constexpr int kLongestQuiet = 330;     // frames with nothing on the field

struct Seen {
    std::string name;
    float x, y;
    int32_t count;
};

struct Playthrough {
    std::map<std::string, int> appeared, shotDown;
    int longestQuiet = 0, quietFrom = 0;
    int frames = 0;
};

bool OnField(float x, float y) { return x > 0.0f && x < 420.0f && y > 0.0f && y < 540.0f; }

class Stage1Playthrough : public StageTest {
protected:
    // Plays until the stage clock reaches the boss record.
    Playthrough Play(int character, int difficulty) {
        Playthrough p;
        PlayState.character = static_cast<uint16_t>(character);
        Start(0, 1, difficulty);
        std::unordered_map<const Task*, Seen> last;
        int quiet = 0;
        bool started = false;
        for (int f = 1; stage->stageFrame < kBossFrame && f < 20000; ++f) {
            // Follows the lowest enemy on the field along the bottom, and
            // every fifteen seconds flies up to the top to draw the items in.
            const int phase = f % 900;
            int stickX = 0;
            if (stage->ship != nullptr) {
                float targetX = 210.0f, lowest = -1.0f;
                stage->lists[kListEnemy].ForEach([&](Task& t) {
                    const Enemy& e = static_cast<const Enemy&>(t);
                    if (OnField(e.x, e.y) && e.y < stage->ship->y - 60.0f && e.y > lowest) {
                        lowest = e.y;
                        targetX = e.x;
                    }
                });
                const float dx = targetX - stage->ship->x;
                stickX = dx > 6.0f ? 1000 : (dx < -6.0f ? -1000 : 0);
            }
            const int stickY = phase < 50 ? -1000 : (phase < 110 ? 1000 : 0);
            ++stage->frameCount;
            UpdateInput(kShot, stickX, stickY);
            stage->Update();
            PlayState.lives = 5;  // a game over would end the run early
            std::unordered_map<const Task*, Seen> now;
            bool anyOnField = false;
            stage->lists[kListEnemy].ForEach([&](Task& t) {
                const Enemy& e = static_cast<const Enemy&>(t);
                now[&t] = Seen{typeid(e).name(), e.x, e.y, e.count};
                anyOnField |= OnField(e.x, e.y);
            });
            for (const auto& [node, seen] : last) {
                auto it = now.find(node);
                if (it != now.end() && it->second.name == seen.name && it->second.count == seen.count + 1) continue;
                // Gone: shot down when it went while well inside the field
                // (a dragonfly vanishes by itself at 360).
                const bool vanished = seen.name.find("DragonFly1") != std::string::npos && seen.count >= 359;
                if (OnField(seen.x, seen.y) && seen.y < 520.0f && !vanished) ++p.shotDown[seen.name];
            }
            for (const auto& [node, seen] : now)
                if (!last.count(node) || last[node].name != seen.name) ++p.appeared[seen.name];
            last = std::move(now);
            // A boss on the field (the mid-boss stops the clock) is never quiet.
            anyOnField |= stage->currentBoss != nullptr;
            started |= anyOnField;
            quiet = anyOnField || !started ? 0 : quiet + 1;
            if (quiet > p.longestQuiet) {
                p.longestQuiet = quiet;
                p.quietFrom = stage->stageFrame - quiet;
            }
            p.frames = f;
        }
        return p;
    }
};

TEST_F(Stage1Playthrough, EveryClassComesAndFallsOnEachCharacter) {
    const char* const classes[] = {"Elf1", "Crow1", "Kedama1", "OoKedama1", "Ghost1", "Spirit1", "DragonFly1",
                                   "Tengu1"};
    for (int character = 0; character < 3; ++character) {
        SCOPED_TRACE(character);
        const Playthrough p = Play(character, 2);
        EXPECT_GE(stage->stageFrame, kBossFrame);
        EXPECT_LE(p.longestQuiet, kLongestQuiet) << "quiet from stage frame " << p.quietFrom;
        for (const char* name : classes) {
            int appeared = 0, down = 0;
            for (const auto& [n, k] : p.appeared)
                if (n.find(name) != std::string::npos && n.find(std::string("Oo") + name) == std::string::npos) appeared += k;
            for (const auto& [n, k] : p.shotDown)
                if (n.find(name) != std::string::npos && n.find(std::string("Oo") + name) == std::string::npos) down += k;
            EXPECT_GT(down, 0) << name << " appeared " << appeared;
        }
        EXPECT_GT(PlayState.itemsCollected, 50);
        EXPECT_GT(PlayState.enemiesDestroyed, 150);
        stage->Finalize();
        stage.reset();
        PlayState = PlayStateRecord{};
    }
}

TEST_F(Stage1Playthrough, TheEasiestAndHardestRoadsAreAsLongAndNeverEmptyForLong) {
    for (int difficulty : {0, 5}) {
        SCOPED_TRACE(difficulty);
        const Playthrough p = Play(0, difficulty);
        EXPECT_GE(stage->stageFrame, kBossFrame);
        EXPECT_LE(p.longestQuiet, kLongestQuiet) << "quiet from stage frame " << p.quietFrom;
        EXPECT_GT(PlayState.enemiesDestroyed, 100);
        stage->Finalize();
        stage.reset();
        PlayState = PlayStateRecord{};
    }
}

}  // namespace
}  // namespace stagetest
