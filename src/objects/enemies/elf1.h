// A fairy that dives in from above along one of sixteen lanes, brakes, fires
// an aimed spray once it is on the field and a second one near a side edge.
#pragma once

#include <cstdint>

#include "objects/enemies/enemy_base.h"

class Elf1 : public Enemy {
public:
    // lane 1..16 picks the dive direction (left to right); 0 draws one at random.
    Elf1(TaskList& list, uint8_t lane, float x, bool variant);

    void Update() override;
    void DrawUnit() override;

    uint8_t shotDone[2];

private:
    void Volley(int which);
};
