// The rule for leaving the field, shared by enemies, bullets, shots and beams.
#pragma once

class Character;

// False (remove the object) when it is more than 128 pixels beyond the left,
// right or bottom edge and still moving away, or beyond the outer limits
// (x < -512, y < -512, x > 932, y > 1052) whatever its velocity. There is no
// near limit at the top, so enemies can enter from far above.
bool InBounds(float x, float y, float vx, float vy);
bool InBounds(const Character& object);
