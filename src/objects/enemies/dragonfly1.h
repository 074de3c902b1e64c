// A dragonfly that flickers into view, hovers, streams aimed bullets at the
// ship while it shivers, ends with a fan burst and vanishes at frame 360,
// shot down or not.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class DragonFly1 : public Enemy {
public:
    DragonFly1(TaskList& list, float x, float y, bool variant);

    void Update() override;
    bool CheckAlive() override;
    void DrawUnit() override;

    uint8_t side;  // the ship is to its left: it turns and fires that way

private:
    void Stream(int32_t t);
    void Burst(int32_t t);
    float MouthX() const { return side ? x - 13.0f : x + 13.0f; }
};
