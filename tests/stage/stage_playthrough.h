// A stage played as a player would, with shot held and the ship following
// the lowest enemy it can hit along the bottom of the field (flying up every fifteen
// seconds to draw the items in), until the stage clock reaches the boss
// record: which classes came, which were shot down, and the longest stretch
// with nothing on the field.
#pragma once

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "app/play_state.h"
#include "bosses/framework/boss.h"
#include "objects/enemies/enemy_base.h"
#include "player/my_ship.h"
#include "stage_fixture.h"

namespace stagetest {

struct Playthrough {
    std::map<std::string, int> appeared, shotDown;  // by class name
    int longestQuiet = 0, quietFrom = 0;
    int frames = 0;
};

inline bool OnField(float x, float y) { return x > 0.0f && x < 420.0f && y > 0.0f && y < 540.0f; }

// The class name without its namespaces.
inline std::string ClassName(const Enemy& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string s = status == 0 ? name.get() : typeid(e).name();
    const size_t colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

// Whether the enemy shows on the field: invisible spawners (shots cannot
// touch them and they draw nothing) do not count.
inline bool Shows(const Enemy& e) {
    const uint8_t invisible = kUnitNoHit | kUnitScripted | kUnitNoDamage;
    return (e.flags & invisible) != invisible && OnField(e.x, e.y);
}

class PlaythroughTest : public StageTest {
protected:
    struct Seen {
        std::string name;
        float x, y;
        int32_t count;
    };

    // `vanishes` names a class that goes by itself inside the field at that
    // count (not shot down). With `bombAtHp`, the ship bombs a target that
    // still has more hit points than that (at most every four seconds) from
    // close under it, as a player does with what its shot alone cannot bring
    // down in time.
    Playthrough Play(int stageNumber, int character, int difficulty, int32_t bossFrame,
                     const std::map<std::string, int32_t>& vanishes = {}, int32_t bombAtHp = 0) {
        Playthrough p;
        PlayState.character = static_cast<uint16_t>(character);
        Start(0, stageNumber, difficulty);
        std::unordered_map<const Task*, Seen> last;
        int quiet = 0;
        bool started = false;
        int lastBomb = -1000;
        size_t shot = 0;
        for (int f = 1; stage->stageFrame < bossFrame && f < 2 * bossFrame; ++f) {
            const int phase = f % 900;
            int stickX = 0;
            uint32_t pad = kShot;
            bool closeIn = false;
            if (stage->ship != nullptr) {
                float targetX = 210.0f, lowest = -1.0f;
                int32_t targetHp = 0;
                stage->lists[kListEnemy].ForEach([&](Task& t) {
                    const Enemy& e = static_cast<const Enemy&>(t);
                    if (Shows(e) && !e.Untouchable() && e.y < stage->ship->y - 60.0f && e.y > lowest) {
                        lowest = e.y;
                        targetX = e.x;
                        targetHp = e.hp;
                    }
                });
                const float dx = targetX - stage->ship->x;
                stickX = dx > 6.0f ? 1000 : (dx < -6.0f ? -1000 : 0);
                if (bombAtHp > 0 && targetHp > bombAtHp) {
                    // Closes in under it and bombs it.
                    closeIn = stage->ship->y > lowest + 150.0f;
                    if (std::fabs(dx) < 20.0f && f - lastBomb > 240) {
                        pad |= kBomb;
                        lastBomb = f;
                    }
                }
            }
            const int stickY = closeIn ? -1000 : phase < 50 ? -1000 : (phase < 110 ? 1000 : 0);
            ++stage->frameCount;
            UpdateInput(pad, stickX, stickY);
            stage->Update();
            PlayState.lives = 5;  // a game over would end the run early
            PlayState.bombs = 3;
            std::unordered_map<const Task*, Seen> now;
            bool anyOnField = false;
            stage->lists[kListEnemy].ForEach([&](Task& t) {
                const Enemy& e = static_cast<const Enemy&>(t);
                now[&t] = Seen{ClassName(e), e.x, e.y, e.count};
                anyOnField |= Shows(e);
            });
            for (const auto& [node, seen] : last) {
                auto it = now.find(node);
                if (it != now.end() && it->second.name == seen.name && it->second.count == seen.count + 1) continue;
                // Gone: shot down when it went while well inside the field.
                auto v = vanishes.find(seen.name);
                const bool vanished = v != vanishes.end() && seen.count >= v->second - 1;
                if (OnField(seen.x, seen.y) && seen.y < 520.0f && !vanished) ++p.shotDown[seen.name];
            }
            // New: a node that was free, or was freed and taken again this frame.
            for (const auto& [node, seen] : now) {
                auto it = last.find(node);
                if (it == last.end() || it->second.name != seen.name || seen.count != it->second.count + 1)
                    ++p.appeared[seen.name];
            }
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
            if (shot < shotsAt.size() && stage->stageFrame >= shotsAt[shot]) TakeShot(stageNumber, shotsAt[shot++]);
        }
        return p;
    }

    // Stage frames to take pictures at, with ORRANDEL_STAGE_SHOTS naming the
    // folder they go to (to be looked at).
    std::vector<int32_t> shotsAt;

    void TakeShot(int stageNumber, int32_t frame) {
        const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS");
        if (dir == nullptr) return;
        stage->Draw();
        SaveImagePng(GameScreen, std::string(dir) + "/stage" + std::to_string(stageNumber) + "_frame" +
                                     std::to_string(frame) + ".png");
    }

    // With ORRANDEL_PLAYTHROUGH_LOG set, the run's figures on standard output:
    // the longest quiet stretch and, per class, how many came and fell.
    static void Log(const char* label, const Playthrough& p) {
        if (!std::getenv("ORRANDEL_PLAYTHROUGH_LOG")) return;
        std::printf("%s: longest quiet %d from stage frame %d, %d frames\n", label, p.longestQuiet, p.quietFrom, p.frames);
        for (const auto& [name, n] : p.appeared) {
            auto down = p.shotDown.find(name);
            std::printf("%s %-18s appeared %3d shot down %3d\n", label, name.c_str(), n,
                        down == p.shotDown.end() ? 0 : down->second);
        }
    }

    // Ends the run so the next one starts afresh.
    void EndRun() {
        stage->Finalize();
        stage.reset();
        PlayState = PlayStateRecord{};
    }
};

}  // namespace stagetest
