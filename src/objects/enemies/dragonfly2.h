// A dragonfly that darts down to its stop line, fires one chevron of
// bullets drawn out over a few frames from the aimed point outwards, and
// darts off sideways.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class DragonFly2 : public Enemy {
public:
    // The mirrored one leaves to the left and swaps the chevron's colours.
    DragonFly2(TaskList& list, float x, float stopY, bool mirror);

    void Update() override;
    void DrawUnit() override;

    float stopY;
    uint8_t state;   // 0 arriving, 1 attacking, 2 leaving
    uint16_t timer;  // frames of attack; the first one counts 0
    uint8_t mirror;
    float aimStored;

private:
    void Chevron(int a);
};
