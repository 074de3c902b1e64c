// A big crow that glides down inside its ring (half protected while it
// arrives), beats out fans of bullets straight down for four seconds, then
// rises away to the right.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_ring.h"
#include "objects/enemies/enemy_base.h"

class Crow2 : public Enemy {
public:
    Crow2(TaskList& list, float x, float stopY, bool variant);

    void Update() override;
    void DrawUnit() override;

    float stopY;
    uint8_t state;   // 0 arriving, 1 attacking, 2 leaving
    uint16_t timer;  // frames of attack
    EnemyRing ring;

private:
    void Fans();
};
