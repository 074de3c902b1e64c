// A crow tengu: drops to its stop line inside a ring no support excuses,
// scatters bullets (or, on Lunatic and Overdrive, sends out curling flowers)
// with aimed bursts between, then climbs away.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_ring.h"
#include "objects/enemies/enemy_base.h"

class Tengu1 : public Enemy {
public:
    Tengu1(TaskList& list, float x, float stopY, bool variant);

    void Update() override;
    bool CheckAlive() override;
    void DrawUnit() override;

    float stopY;
    uint8_t state;  // 0 arriving, 1 attacking, 2 leaving
    int32_t timer;
    float burstAim;
    EnemyRing ring;

private:
    void Scatter(int d);
    void Flower(int d);
    void AimedBurst(int d);
};
