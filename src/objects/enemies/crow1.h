// A crow crossing the field sideways, firing the colour the ship's support
// cannot absorb; shot down, it leaves slow creeping bullets the ship can.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Crow1 : public Enemy {
public:
    // direction 0 flies right, 1 left, any other value hovers.
    Crow1(TaskList& list, float x, float y, uint8_t direction);

    void Update() override;
    void DrawUnit() override;
    void OnKilled() override;

    uint8_t direction;
    int32_t phase;  // offsets its firing rhythm from other crows'
};
