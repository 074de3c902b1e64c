// A falling hazard: it sinks to the ship's height inside a ring that no
// support excuses, waits a moment and then slides off toward the side the
// ship was on. Shots and bombs pass through it.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_ring.h"
#include "objects/enemies/enemy_base.h"

class Dummy2 : public Enemy {
public:
    Dummy2(TaskList& list, float x);

    void Update() override;
    void DrawUnit() override;

    uint8_t state;  // 0 sinking, 1 at the ship's height
    uint8_t pause;  // frames at the ship's height, up to 10; 11 once sliding
    EnemyRing ring;
};
