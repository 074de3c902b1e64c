// The rule for leaving the field, shared by enemies, bullets, shots and beams.
// Inline: every moving object asks it every frame.
#pragma once

#include "objects/tasks/character.h"

// False (remove the object) when it is more than 128 pixels beyond the left,
// right or bottom edge and still moving away, or beyond the outer limits
// (x < -512, y < -512, x > 932, y > 1052) whatever its velocity. There is no
// near limit at the top, so enemies can enter from far above.
inline bool InBounds(float x, float y, float vx, float vy) {
    if (x < -128.0f && vx < 0.0f) return false;
    if (x > 548.0f && vx > 0.0f) return false;
    if (y > 668.0f && vy > 0.0f) return false;
    if (x < -512.0f || y < -512.0f || x > 932.0f || y > 1052.0f) return false;
    return true;
}
inline bool InBounds(const Character& object) { return InBounds(object.x, object.y, object.vx, object.vy); }
