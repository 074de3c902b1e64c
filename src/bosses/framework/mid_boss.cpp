#include "bosses/framework/mid_boss.h"

#include <algorithm>

#include "app/scene.h"
#include "objects/enemies/enemy_drops.h"
#include "objects/tasks/game_math.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

// The sidestep: its length (base plus a drawn share of the spread) and frames.
constexpr float kStepBase[kLevels] = {30, 35, 40, 50, 60, 70, 70};
constexpr float kStepSpread[kLevels] = {15, 25, 40, 55, 70, 80, 90};
constexpr int32_t kStepFrames[kLevels] = {90, 77, 65, 55, 47, 40, 35};

// The exit: a second's wait, then the shower.
constexpr int32_t kShowerFrame = 60;
constexpr int32_t kShowerPattern = 5;  // a ring of 32

}  // namespace

MidBoss::MidBoss(TaskList& list, int32_t number) : Boss(list, number) {
    x = 210.0f;
    y = -100.0f;
    phaseCount = kPhaseCount;
    flags = 0;
    spinA = RandomSigned() * kPi;
    spinB = RandomSigned() * kPi;
    MoveTo(90, 210.0f, 120.0f);
}

void MidBoss::Sidestep() {
    const int32_t l = EffectiveLevel();
    const float base = kStepBase[l], spread = kStepSpread[l];
    const Character* ship = CurrentStage != nullptr ? CurrentStage->ship : nullptr;
    const float dir = ship != nullptr && ship->x > x ? 1.0f : -1.0f;
    // Drawn every frame, even while a step is under way: replays count on it.
    const float r = static_cast<float>(Random(100)) / 100.0f;
    const float tx = std::clamp((spread * r + base) * dir + x, 20.0f, 400.0f);
    if (moving) return;
    const float ty = 70.0f + 30.0f * RandomSigned();
    MoveTo(kStepFrames[l], tx, ty);
}

void MidBoss::ShowerAndLeave() {
    if (attackFrames < kShowerFrame) {
        vx = vy = 0.0f;
    } else if (attackFrames == kShowerFrame) {
        DropItems(*this, kShowerPattern);
    } else {
        vy = -2.0f;
    }
}

int MidBoss::SpriteCell() const {
    if (phaseIndex == 0 && count < 50) return 3 + (count / 6) % 2;
    if (phaseIndex == 4 && attackFrames >= 40) return 5;
    static constexpr int kIdle[4] = {0, 1, 0, 2};
    return kIdle[(count / 10) % 4];
}
