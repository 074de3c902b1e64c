// The big fuzzball: drops in to its stop line (taking half damage while it
// arrives), spins out rings of bullets that halt, turn and leave, then drifts
// off to the right and up.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_ring.h"
#include "objects/enemies/enemy_base.h"

class OoKedama1 : public Enemy {
public:
    OoKedama1(TaskList& list, float x, float stopY, bool variant);

    void Update() override;
    void DrawUnit() override;

    float stopY;
    uint8_t state;   // 0 arriving, 1 attacking, 2 leaving
    uint16_t timer;  // frames of attack
    float aimStored;
    EnemyRing ring;

private:
    void RingVolleys();
};
