// Lavirre's last spell card: she stays put while the sight window closes in
// over the whole card, sends blind eyes that burst into flowers of bullets,
// and birds in waves from her sides, from her hands and from above.
#include <algorithm>

#include "app/play_state.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "kit/kit.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/stage_room.h"
#include "objects/tasks/task_list.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;
constexpr int kDifficulties = 6;

// The blind eyes: the interval and how far wear and time shorten it.
constexpr int32_t kEyeInterval[kLevels] = {130, 110, 90, 90, 75, 60, 50};
constexpr int32_t kEyeShortening[kLevels] = {15, 13, 11, 10, 9, 8, 7};

// The bird waves by difficulty: a cycle split into parts.
constexpr int32_t kCycle[kDifficulties] = {600, 480, 420, 520, 500, 600};
constexpr int32_t kParts[kDifficulties] = {3, 3, 3, 4, 4, 5};

}  // namespace

void Boss_Lavirre1::LastCard() {
    const int32_t d = PlayState.difficulty;
    visibilityRadius = 750.0f - static_cast<float>(std::min(2 * phaseFrames, 40 * d + 440));
    BlindEyes();
    BirdWaves();
}

void Boss_Lavirre1::BlindEyes() {
    if (phaseFrames == 1) patternCounter = 0;
    // Both numbers are drawn every frame, an eye or not.
    const float r1 = RandomSigned();
    const float r2 = RandomSigned();
    const float rr = 160.0f + 20.0f * r1;
    const float th = r2 * kPi;
    const int32_t l = EffectiveLevel();
    const int32_t t1 = kEyeShortening[l];
    const int32_t maxHp = std::max(attack.maxHp, 1);
    const int32_t limit = std::max(attack.timeLimit, 1);
    const int32_t interval = kEyeInterval[l] - ((maxHp - hp) * t1) / maxHp - (t1 * phaseFrames) / limit;
    if (interval < patternCounter) {
        if (TaskList* enemies = StageList(kListEnemy))
            Spawn<Lavirre1_BlindLove>(*enemies, this, l, x, y, 210.0f + rr * SinF(th), 90.0f + rr * CosF(th) / 2.4f,
                                      phaseWork % 2 == 0);
        phaseWork += 1;
        patternCounter = 0;
    }
    patternCounter += 1;
}

void Boss_Lavirre1::Bird(float bx, float by, float speed, float heading, bool variant) {
    if (TaskList* enemies = StageList(kListEnemy))
        Spawn<Lavirre1_Bird1>(*enemies, this, bx, by, speed, heading, static_cast<int32_t>(PlayState.difficulty),
                              variant);
}

void Boss_Lavirre1::BirdWaves() {
    const int32_t d = std::clamp<int32_t>(PlayState.difficulty, 0, kDifficulties - 1);
    const int32_t cy = kCycle[d];
    const int32_t h = cy / kParts[d];
    const int32_t part = (phaseFrames % cy) / h;
    const int32_t t = (phaseFrames % cy) % h;
    auto sideFlock = [&](float dx, float sign) {
        const int32_t n = powered ? 5 : 4;
        for (int32_t j = 1; j <= n; ++j) {
            const float ra = RandomSigned();
            const float rb = RandomSigned();
            Bird(x + dx, y, 2.0f + 0.4f * rb, sign * (0.05f * ra + 0.14f) * kPi, j % 2 == 0);
        }
    };
    switch (part) {
        case 0:
            if (t == 1) sideFlock(-60.0f, -1.0f);
            break;
        case 1:
            if (t == 1)
                for (int32_t j = 0; j < 2; ++j) {
                    const float r = RandomSigned();
                    Bird(x, y, 2.0f + 0.4f * r, AimAngleFrom(x, y), j == 0);
                }
            break;
        case 2:
            if (t == 1) sideFlock(60.0f, 1.0f);
            break;
        case 3:
            if (t == 1)
                for (int32_t g : {-1, 1}) {
                    const float fg = static_cast<float>(g);
                    for (int32_t j = 0; j < 2; ++j) {
                        const float ra = RandomSigned();
                        const float rb = RandomSigned();
                        Bird(x + 150.0f * fg, -40.0f, 2.0f + 0.4f * rb, (0.06f * ra + 0.1f) * fg, j == 0);
                    }
                }
            break;
        case 4: {
            // A fan laid one bird per 10 frames, tilted the other way each cycle.
            const int32_t n = powered ? 6 : 4;
            for (int32_t j = 0; j < n; ++j) {
                if (t != 10 * j + 1) continue;
                if (j == 0) phaseWork += 1;
                const float r = RandomSigned();
                const float u = phaseWork % 2 != 0 ? -1.0f : 1.0f;
                Bird(x, y, 2.0f + 0.4f * r, static_cast<float>(j - (n - 1) / 2) * 0.6f * u, j % 2 == 0);
            }
            break;
        }
        default:
            break;
    }
}
