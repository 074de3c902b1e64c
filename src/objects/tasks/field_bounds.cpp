/*
 * Decides from position and velocity whether an object is gone: at x = 560 it stays with vx = -1
 * but goes with vx = 1.
 */
#include "objects/tasks/field_bounds.h"

#include "objects/tasks/character.h"

bool InBounds(float x, float y, float vx, float vy) {
    if (x < -128.0f && vx < 0.0f) return false;
    if (x > 548.0f && vx > 0.0f) return false;
    if (y > 668.0f && vy > 0.0f) return false;
    if (x < -512.0f || y < -512.0f || x > 932.0f || y > 1052.0f) return false;
    return true;
}

bool InBounds(const Character& object) { return InBounds(object.x, object.y, object.vx, object.vy); }
