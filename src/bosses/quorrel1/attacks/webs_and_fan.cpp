// Quorrel's first attack: webs from four posts, inner and outer in turn, and
// an aimed fan, while she sidesteps. Tables have a column per effective level
// (L0..L6), read when used.
#include "bosses/framework/boss_patterns.h"
#include "bosses/quorrel1/boss_quorrel1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/stage_room.h"
#include "objects/tasks/task_list.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

constexpr int32_t kWebPeriod[kLevels] = {210, 190, 175, 165, 157, 150, 145};
constexpr int32_t kWebsPerSide[kLevels] = {5, 5, 6, 7, 7, 8, 9};
constexpr int32_t kFanPeriod[kLevels] = {160, 140, 125, 110, 100, 92, 88};
constexpr int32_t kFanCount[kLevels] = {5, 7, 9, 11, 14, 17, 21};
constexpr float kFanSpeed[kLevels] = {1.2f, 1.22f, 1.25f, 1.28f, 1.31f, 1.35f, 1.45f};
constexpr float kFanSpacing[kLevels] = {0.1f, 0.09f, 0.075f, 0.062f, 0.054f, 0.05f, 0.05f};
constexpr float kPostJitter = 0.3f;

}  // namespace

void Boss_Quorrel1::WebsAndFan() {
    const int32_t pf = phaseFrames;
    const int32_t l = EffectiveLevel();
    if (pf % kWebPeriod[l] == 20) {
        // Inner posts (x 130 and 290, high) and outer posts (x 50 and 370,
        // lower) take turns.
        const bool outer = phaseWork % 2 == 1;
        const int32_t n = kWebsPerSide[l];
        TaskList* enemies = StageList(kListEnemy);
        for (int32_t i = 0; i < 2; ++i) {
            const float side = i == 0 ? -1.0f : 1.0f;
            const float postX = 210.0f + (outer ? 160.0f : 80.0f) * side, postY = outer ? 180.0f : 60.0f;
            const float base = RandomSigned() * kPi;
            for (int32_t m = 0; m < n; ++m) {
                const float heading = static_cast<float>(m) * 6.28318f / static_cast<float>(n) + base;
                if (enemies != nullptr)
                    Spawn<Quorrel1_Web2>(*enemies, postX, postY, heading, kPostJitter, (i == 0) != outer);
            }
        }
        phaseWork += 1;
    }
    if (pf % kFanPeriod[l] == 1) {
        const float aim = AimAngleFrom(x, y);
        const int32_t n = kFanCount[l];
        for (int32_t j = 0; j < n; ++j) {
            const float a = aim + (static_cast<float>(j) - static_cast<float>(n - 1) / 2.0f) * kFanSpacing[l];
            FireShot(BulletAlong(x, y, kFanSpeed[l], a, 115, 0, 2));
        }
    }
}
