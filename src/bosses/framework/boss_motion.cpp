// Moving a boss: a decelerating move to a point, walks between stored
// waypoints, and the per-frame velocity of the move in progress.
#include "bosses/framework/boss.h"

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
