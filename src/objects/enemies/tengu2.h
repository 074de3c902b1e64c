// A crow tengu that flies in from one side to its column, throws rings of
// bullets that bloom like flowers and sprays of fast ones, and flies on.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Tengu2 : public Enemy {
public:
    Tengu2(TaskList& list, bool enterRight, float stopX, float y, bool variant);

    void Update() override;
    bool CheckAlive() override;
    void DrawUnit() override;

    uint8_t enterRight;
    float stopX;
    uint8_t state;  // 0 arriving, 1 attacking, 2 leaving
    int32_t timer;
    int32_t rings;  // flower volleys fired
    float aimStored;

private:
    void Flowers(int32_t t);
    void Spray(int32_t t);
};
