// Moving a boss: a decelerating move to a point, walks between stored
// waypoints, and the per-frame velocity of the move in progress.
#include <algorithm>

#include "app/scene.h"
#include "bosses/framework/boss.h"
#include "kit/kit.h"
#include "objects/enemies/enemy_drops.h"
#include "objects/tasks/game_math.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

void Boss::MoveTo(int32_t frames, float tx, float ty) {
    waypoints[0][0] = x;
    waypoints[0][1] = y;
    waypoints[1][0] = tx;
    waypoints[1][1] = ty;
    moveDuration = frames;
    moveMode = 1;
    moveFrom = 0;
    moveTo = 1;
    moveFrame = 0;
    moving = 1;
}

void Boss::MoveAlong(int32_t frames, int32_t index, int32_t mode) {
    // Start exactly where the last move was meant to end, so the small
    // errors of the velocity steps never add up over a long walk.
    if (moveTo >= 0 && moveTo < kBossWaypoints) {
        x = waypoints[moveTo][0];
        y = waypoints[moveTo][1];
    }
    moveFrom = moveTo;
    moveTo = index;
    moveDuration = frames;
    moveMode = mode;
    moveFrame = 0;
    moving = 1;
}

void Boss::MoveStep() {
    if (!moving) return;
    const bool valid = moveFrom >= 0 && moveFrom < kBossWaypoints && moveTo >= 0 && moveTo < kBossWaypoints;
    const float dx = valid ? waypoints[moveTo][0] - waypoints[moveFrom][0] : 0.0f;
    const float dy = valid ? waypoints[moveTo][1] - waypoints[moveFrom][1] : 0.0f;
    const int32_t n = moveDuration, t = moveFrame;
    if (n <= 0 || moveMode == 2) {
        vx = vy = 0.0f;
    } else if (moveMode == 0) {
        vx = dx / static_cast<float>(n);
        vy = dy / static_cast<float>(n);
    } else {
        const float left = static_cast<float>(n - t);
        const float square = static_cast<float>(n) * static_cast<float>(n);
        vx = 2.0f * dx * left / square;
        vy = 2.0f * dy * left / square;
    }
    moveFrame += 1;
    // The last step's velocity is never applied: the move ends here.
    if (moveFrame >= n) {
        vx = vy = 0.0f;
        moving = 0;
    }
}

void Boss::SidestepTowardShip(float base, float spread, int32_t frames) {
    const Character* ship = CurrentStage != nullptr ? CurrentStage->ship : nullptr;
    const float dir = ship != nullptr && ship->x > x ? 1.0f : -1.0f;
    // Drawn every frame, even while a step is under way: replays count on it.
    const float r = static_cast<float>(Random(100)) / 100.0f;
    const float tx = std::clamp((spread * r + base) * dir + x, 20.0f, 400.0f);
    if (moving) return;
    const float ty = 70.0f + 30.0f * RandomSigned();
    MoveTo(frames, tx, ty);
}

void Boss::ExitWithShower(int32_t showerFrame, int32_t pattern) {
    if (attackFrames < showerFrame) {
        vx = vy = 0.0f;
    } else if (attackFrames == showerFrame) {
        DropItems(*this, pattern);
    } else {
        vy = -2.0f;
    }
}
